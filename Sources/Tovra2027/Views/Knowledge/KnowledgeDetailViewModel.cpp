/*
 * Looks up a card by its id, keeps a copy for the sheet to show, and starts practice on it.
 */
#include "Tovra2027/Views/Knowledge/KnowledgeDetailViewModel.h"

#include "TovraCore/Platform/Text.h"

void KnowledgeDetailViewModel::show(const QString& pointID) {
    if (const KnowledgePoint* point = app().knowledgePoint(pointID)) {
        app().store().markKnowledgeRead(pointID);
        change(m_point, *point);
    }
}

QString KnowledgeDetailViewModel::subjectName() const {
    const Subject* subject = app().subject(m_point.subjectID);
    return subject ? subject->name : u"考點"_s;
}

QString KnowledgeDetailViewModel::importance() const {
    return u"重要度 %1 / 5"_s.arg(m_point.importance);
}

QString KnowledgeDetailViewModel::source() const {
    return u"來源："_s + m_point.source;
}

void KnowledgeDetailViewModel::practise() {
    // The card is captured by value, so the deferred call does not depend on this object still
    // being there.
    app().defer([point = m_point](AppModel& model) { model.startRelatedPractice(point); });
    emit dismissed();
}
