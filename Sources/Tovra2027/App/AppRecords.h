#pragma once

#include "TovraCore/Models/Question.h"
#include "TovraCore/Platform/Instant.h"

#include <QUuid>

struct ToastMessage {
    enum class Kind { info, success, warning };

    QUuid id = QUuid::createUuid();
    QString text;
    Kind kind = Kind::info;

    /// The same words shown again are a new message.
    bool operator==(const ToastMessage& other) const { return id == other.id; }
};

/// One line of the refresh log.
struct CrawlLog {
    QUuid id = QUuid::createUuid();
    QString title;
    bool success = false;
    QString message;
    Instant date;

    bool operator==(const CrawlLog&) const = default;
};

struct SubjectStat {
    QString id;
    QString name;
    QString shortName;
    QString icon;
    QString colorHex;
    qint64 total = 0;
    /// Questions attempted at least once.
    qint64 answered = 0;
    double accuracy = 0;
    ExamPaper paper = ExamPaper::paper1;
    QString category;

    bool operator==(const SubjectStat&) const = default;
};

struct DailyTask {
    QString id;
    QString title;
    QString subtitle;
    /// May exceed the target.
    qint64 current = 0;
    qint64 target = 0;
    QString icon;

    bool operator==(const DailyTask&) const = default;
};

/// What the sidebar and the dashboard count down to.
struct Countdown {
    QString title;
    qint64 days = 0;
    QString note;
};
