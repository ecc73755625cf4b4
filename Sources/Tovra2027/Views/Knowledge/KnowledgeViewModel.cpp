/*
 * Filters the library of knowledge cards by subject, category and search text, and builds the rail
 * of subjects beside it. `update` first takes over a card requested elsewhere, since that changes
 * the filters, and then fills both row models from the application's content. The filters are
 * combined: a card has to pass all three.
 */
#include "Tovra2027/Views/Knowledge/KnowledgeViewModel.h"

#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Services/QuestionSelector.h"

namespace {

/// The form in which a query and a card are compared.
QString searchForm(const QString& text) {
    // Query and card must both go through here, or differences of case or of composed and
    // decomposed characters would keep them from matching.
    return QuestionSelector::normalize(text).toLower().normalized(QString::NormalizationForm_C);
}

// The fields are joined into one text. Traps and the memory hook are not part of it, so a word
// found only there does not match.
QuestionSelector::SearchText searchText(const KnowledgePoint& point) {
    return QuestionSelector::content(searchForm(
        (QStringList{point.title, point.summary} + point.rules + point.lawBasis + point.keywords).join(u' ')));
}

// No subject stands for the whole library, so every card belongs to it.
bool belongsTo(const KnowledgePoint& point, const std::optional<QString>& subjectID) {
    return !subjectID || point.subjectID == *subjectID;
}

} // namespace

KnowledgeViewModel::KnowledgeViewModel()
    : m_rail{
          {"title", &RailEntry::title},
          {"symbol", &RailEntry::symbol},
          {"tint", &RailEntry::tint},
          {"count", [this](const RailEntry& entry) { return QString::number(cardCount(entry)); }},
          {"selected", [this](const RailEntry& entry) { return entry.subjectID == m_selectedSubject; }},
      },
      m_cards{
          {"pointID", &KnowledgePoint::id},
          {"title", &KnowledgePoint::title},
          {"summary", &KnowledgePoint::summary},
          {"frequency", &KnowledgePoint::frequency},
          {"isNew", &KnowledgePoint::isNew},
          {"importance", [](const KnowledgePoint& point) { return u"★ %1"_s.arg(point.importance); }},
          {"ruleCount", [](const KnowledgePoint& point) { return u"%1 個要點"_s.arg(point.rules.size()); }},
          {"trapCount", [](const KnowledgePoint& point) { return u"%1 個易錯點"_s.arg(point.traps.size()); }},
      } {}

QString KnowledgeViewModel::subtitle() const {
    return u"%1 張考點卡覆蓋 18 個科目；高頻、新增與易錯點分開看。先理解規則，再回到真題。"_s.arg(
        app().content().knowledge.size());
}

QString KnowledgeViewModel::readCount() const {
    return Format::outOf(app().store().data().readKnowledge.size(), app().content().knowledge.size());
}

QString KnowledgeViewModel::shownCount() const {
    return u"顯示 %1 張"_s.arg(m_cards.rowCount());
}

QString KnowledgeViewModel::subjectNote() const {
    const Subject* subject = m_selectedSubject ? app().subject(*m_selectedSubject) : nullptr;
    return subject ? u"· "_s + subject->name : QString();
}

// `railIndex` must be a row of the rail. Choosing the current subject again returns early, so
// `subjectChanged` does not send the reader back to the top.
void KnowledgeViewModel::selectSubject(int railIndex) {
    const std::optional<QString> subjectID = m_rail.records()[railIndex].subjectID;
    if (subjectID == m_selectedSubject)
        return;
    change(m_selectedSubject, subjectID);
    emit subjectChanged();
}

// The fields are set directly so that one refresh covers the three of them. An open card stays
// open.
void KnowledgeViewModel::clearFilters() {
    m_query.clear();
    m_selectedSubject.reset();
    m_category = 0;
    refresh();
}

void KnowledgeViewModel::update() {
    consumeSelection();

    QList<RailEntry> entries{{std::nullopt, u"全部考點"_s, u"square.grid.2x2"_s, Palette::gold}};
    for (const Subject& subject : app().content().subjects)
        entries.append({subject.id, subject.shortName, subject.icon, Color::fromHex(subject.color)});
    m_rail.assign(entries);
    m_cards.assign(filteredKnowledge());
}

// A request whose id names no card is left in place. Otherwise the query and category are cleared,
// as they might hide the card from the list behind it.
void KnowledgeViewModel::consumeSelection() {
    const std::optional<QString>& selection = app().knowledgeSelection();
    const KnowledgePoint* point = selection ? app().knowledgePoint(*selection) : nullptr;
    if (!point)
        return;
    if (app().subject(point->subjectID))
        m_selectedSubject = point->subjectID;
    m_category = 0;
    m_query.clear();
    m_selectedKP = point->id;
    // Without this, the next update would open the card again after the reader had closed it.
    app().setKnowledgeSelection(std::nullopt);
}

// Counts by subject alone: the query and the category do not change the numbers in the rail.
qsizetype KnowledgeViewModel::cardCount(const RailEntry& entry) const {
    return std::ranges::count_if(app().content().knowledge,
                                 [&](const KnowledgePoint& point) { return belongsTo(point, entry.subjectID); });
}

QList<KnowledgePoint> KnowledgeViewModel::filteredKnowledge() const {
    const QuestionSelector::SearchText needle = QuestionSelector::query(searchForm(m_query));
    QList<KnowledgePoint> kept;
    for (const KnowledgePoint& point : app().content().knowledge) {
        const Subject* subject = app().subject(point.subjectID);
        // The search text is built last, for cards that pass the other two tests and only when
        // there is a query.
        if (belongsTo(point, m_selectedSubject) &&
            CategoryChips::admits(m_category, subject ? subject->category : QString()) &&
            (needle.written.isEmpty() || searchText(point).contains(needle)))
            kept.append(point);
    }
    return kept;
}
