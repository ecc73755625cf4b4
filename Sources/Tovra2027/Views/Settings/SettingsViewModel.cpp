/*
 * Shows the stored settings and passes changes on to the app and its store. The two date drafts
 * are a working copy: `loadDates` fills them from the settings, typing changes only them, and
 * `applyDates` hands their days to the app. Applying and both kinds of reset end by loading the
 * drafts again.
 */
#include "Tovra2027/Views/Settings/SettingsViewModel.h"

#include "TovraCore/Platform/Files.h"

SettingsViewModel::SettingsViewModel()
    : m_goals{
          {"goal", [](int goal) { return goal; }},
          {"title", [](int goal) { return u"%1 題"_s.arg(goal); }},
          {"isSelected", [this](int goal) { return goal == app().settings().dailyQuestionGoal; }},
      },
      m_infoRows{
          {"label", &InfoRow::label},
          {"value", &InfoRow::value},
      } {
    // `canApplyDates` depends on both drafts, so a change in either is passed on as this object's
    // own signal.
    for (const DateDraft* draft : {&m_objectiveDraft, &m_subjectiveDraft})
        connect(draft, &DateDraft::changed, this, &ViewModel::changed);
}

QString SettingsViewModel::subtitle() {
#ifdef Q_OS_MACOS
    return u"考試日期、每日節奏、內容更新與資料匯出。所有學習資料只保存在這台 Mac。"_s;
#else
    return u"考試日期、每日節奏、內容更新與資料匯出。所有學習資料只保存在這台電腦。"_s;
#endif
}

QString SettingsViewModel::dataLocation() {
#ifdef Q_OS_MACOS
    return u"資料位置：~/Library/Application Support/Tovra2027/study.json"_s;
#else
    return u"資料位置：~/.local/share/Tovra2027/study.json"_s;
#endif
}

void SettingsViewModel::applyDates() {
    if (!canApplyDates())
        return;
    // The fields edit only the day, so the time of day stays.
    const Calendar& calendar = app().calendar();
    // With 11 September 09:00 stored and 12 September typed, the result is 12 September 09:00. An
    // unchanged day returns the stored instant itself instead of one rebuilt from day and time.
    const auto moved = [&](Instant stored, QDate day) {
        return day == calendar.date(stored) ? stored : calendar.instant(day, calendar.time(stored));
    };
    app().applyDates(moved(app().settings().objectiveDate, m_objectiveDraft.date()),
                     moved(app().settings().subjectiveDate, m_subjectiveDraft.date()));
    // Rewrites the fields from the settings, so a date typed in another form takes the usual one.
    loadDates();
}

void SettingsViewModel::resetDates() {
    app().resetDates();
    loadDates();
}

void SettingsViewModel::exportData(const QString& path) {
    setShowSavePanel(false);
    try {
        // Gathering the data and writing it are both inside the try, so an `Error` from either
        // ends in the warning toast.
        Files::writeAtomically(path, app().store().exportData());
        app().showToast(u"已匯出學習資料"_s, ToastMessage::Kind::success);
    } catch (const Error& error) {
        app().showToast(u"匯出失敗："_s + error.description(), ToastMessage::Kind::warning);
    }
}

void SettingsViewModel::resetAll() {
    setShowResetAlert(false);
    app().store().resetAll();
    // Follows the reset, so that the plan is built on the cleared store.
    app().rebuildPlan();
    app().showToast(u"已清除所有學習記錄"_s, ToastMessage::Kind::info);
    // The drafts hold their own text and do not follow the store, so they would go on showing what
    // was there before.
    loadDates();
}

void SettingsViewModel::update() {
    m_goals.assign({10, 20, 30, 40, 50, 60});

    const ContentPack& content = app().content();
    // One recalled case is enough to label the whole count that way; an empty list gives the other
    // wording.
    const bool hasRecalledCase = std::ranges::any_of(content.cases, &SubjectiveCase::isRecall);
    m_infoRows.assign({
        {u"內容版本"_s, app().pack() ? content.libraryMeta.version : u"—"_s},
        {u"考點卡"_s, u"%1 張"_s.arg(content.knowledge.size())},
        {u"客觀題"_s, u"%1 題"_s.arg(app().questions().size())},
        {u"主觀題"_s,
         (hasRecalledCase ? u"%1 道（2025 回憶版）"_s : u"%1 道（自編模擬題）"_s).arg(content.cases.size())},
        {u"資料來源"_s, u"%1 個（部分可自動抓取）"_s.arg(content.sources.size())},
    });
}

void SettingsViewModel::loadDates() {
    // Replaces whatever is in the field, including a date typed but not applied.
    m_objectiveDraft.setDate(app().calendar().date(app().settings().objectiveDate));
    m_subjectiveDraft.setDate(app().calendar().date(app().settings().subjectiveDate));
}
