#pragma once

#include "TovraCore/Platform/KeywordIndex.h"

#include <QMap>
#include <QStringList>

/// Tells the subject of a question from the keywords in it.
struct SubjectClassifier {
    /// Keywords by subject id.
    QMap<QString, QStringList> patterns;
    /// Those of a subject's `patterns` that weigh more than the rest.
    QMap<QString, QStringList> strong;

    /// Always a subject id; a tie goes to the alphabetically first. For many texts, use `PreparedClassifier`.
    QString classify(const QString& text) const;

    bool operator==(const SubjectClassifier&) const = default;

    static void fields(auto& self, auto&& field) {
        field("patterns", self.patterns);
        field("strong", self.strong);
    }
};

/// A classifier with its keywords indexed once.
class PreparedClassifier {
public:
    explicit PreparedClassifier(const SubjectClassifier& classifier);

    QString classify(const QString& text) const;

private:
    struct Clue {
        QString subjectID;
        qint64 patternWeight = 0;
        qint64 boost = 0;
    };

    KeywordIndex<Clue> m_clues;
};
