/*
 * Holds the state the screens share and turns changes to it into a single queued signal. Setters,
 * toasts and the store's own signal all go through `announceChange`, which joins the calls of one
 * turn. The study plan is derived from the stored dates and the content, so it is rebuilt after
 * the dates are saved. When the content fails to load, the model goes on with an empty pack and an
 * error text.
 */
#include "Tovra2027/App/AppModel.h"

#include "TovraCore/Models/DateKey.h"
#include "TovraCore/Services/StudyPlanGenerator.h"

// Taking the store waits for its reading to finish. It comes first because the plan, the settings
// and the clock are all read through it.
AppModel::AppModel(const AppEnvironment& environment, AppData data)
    : m_store(data.store.get()), m_crawler(environment.network, environment.mirrors, environment.now),
      m_toastLifetime(environment.toastLifetime), m_deferral(environment.deferral) {
    try {
        ContentBootstrap bootstrap = data.content.get();
        m_pack = std::move(bootstrap.pack);
        m_classifier = std::move(bootstrap.classifier);
    } catch (const Error&) {
        m_loadError = u"無法載入內建備考內容。請重新安裝 App，或確認 Resources/Content 已完整打包。"_s;
    }
    // This needs both the store and the outcome of loading the content, as the content supplies
    // the standard exam date.
    m_plan = makePlan();

    m_toastTimer.setSingleShot(true);
    connect(&m_toastTimer, &QTimer::timeout, this, [this] {
        m_toast.reset();
        announceChange();
    });
    // The data is safe, and a user who sees none of it must learn so before acting on the empty screens.
    if (const auto& unreadable = m_store->unreadableFile()) {
        showToast((unreadable->isCopy ? u"學習資料無法讀取，已另存為 %1；目前從空白資料開始"_s
                                      : u"學習資料無法讀取，原檔保留於 %1；目前從空白資料開始"_s)
                      .arg(unreadable->place),
                  ToastMessage::Kind::warning, environment.noticeLifetime);
    }

    connect(m_store.get(), &StudyStore::dataChanged, this, &AppModel::announceChange);
    connect(m_store.get(), &StudyStore::saveFailed, this, [this](const QString& description) {
        showToast(u"儲存失敗："_s + description, ToastMessage::Kind::warning);
        // Set after the toast, since `showToast` returns early once the flag is up. Until the
        // queued announcement clears it, later messages of the same turn cannot cover the warning.
        m_saveFailedThisTurn = true;
    });
}

AppModel::~AppModel() {
    // The last chance for changes whose save failed: the disk may have room again by now.
    m_store->saveUnsavedChanges();
}

const ContentPack& AppModel::content() const {
    // Being static, the empty pack outlives the call, so a reference to it stays valid.
    static const ContentPack empty;
    return m_pack ? *m_pack : empty;
}

void AppModel::setSection(AppSection section) {
    m_section = section;
    announceChange();
}

void AppModel::setActiveQuiz(std::shared_ptr<QuizSession> session) {
    m_activeQuiz = std::move(session);
    announceChange();
}

void AppModel::setActiveCasePractice(std::optional<SubjectiveCase> item) {
    m_activeCasePractice = std::move(item);
    announceChange();
}

void AppModel::setKnowledgeSelection(std::optional<QString> id) {
    m_knowledgeSelection = std::move(id);
    announceChange();
}

void AppModel::showToast(const QString& text, ToastMessage::Kind kind,
                         std::optional<std::chrono::milliseconds> lifetime) {
    if (m_saveFailedThisTurn)
        return;
    m_toast = ToastMessage{.text = text, .kind = kind};
    // Starting a running timer again restarts it, so the time left of an earlier toast does not
    // cut this one short.
    m_toastTimer.start(lifetime.value_or(m_toastLifetime));
    announceChange();
}

void AppModel::defer(const std::function<void(AppModel&)>& action) {
    // With the model as context, Qt drops the call if the model is destroyed first.
    QTimer::singleShot(m_deferral, this, [this, action] { action(*this); });
}

void AppModel::announceChange() {
    // The exchange raises the flag and returns its old value: the first call of a turn goes on to
    // queue the signal, and the rest stop here.
    if (std::exchange(m_changePending, true))
        return;
    const auto announce = [this] {
        // Both flags are cleared before the signal, so a change made by one of its receivers
        // queues another announcement instead of being lost.
        m_changePending = false;
        m_saveFailedThisTurn = false;
        emit changed();
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

// Clearing the session and the case uncovers the section, as either would fill the window. The
// four setters lead to one `changed`.
void AppModel::openKnowledge(const QString& id) {
    setKnowledgeSelection(id);
    setActiveQuiz(nullptr);
    setActiveCasePractice(std::nullopt);
    setSection(AppSection::knowledge);
}

/// The content's date of the objective exam, or the standard one when the content names no day.
Instant AppModel::standardObjectiveDate() const {
    // Without a pack the date is null and therefore invalid, which selects the standard date
    // below.
    const QDate date = m_pack ? DateKey::date(m_pack->exam.objectiveDate) : QDate();
    return date.isValid() ? calendar().startOfDay(date) : AppSettings::standard(calendar()).objectiveDate;
}

StudyPlan AppModel::makePlan() const {
    const auto firstWeek = StudyPlanGenerator::firstWeek(m_store->data().planChecks, settings().objectiveDate,
                                                         standardObjectiveDate(), now(), calendar());
    return StudyPlanGenerator::make(settings().objectiveDate, settings().subjectiveDate, subjectNames(), now(),
                                    calendar(), firstWeek);
}

void AppModel::rebuildPlan() {
    // Without content the plan carries just the two dates and the time it was made; its other
    // members keep their defaults.
    if (m_pack)
        m_plan = makePlan();
    else
        m_plan = {.objectiveDate = settings().objectiveDate,
                  .subjectiveDate = settings().subjectiveDate,
                  .generatedAt = now()};
    announceChange();
}

void AppModel::applyDates(Instant objective, Instant subjective) {
    // The dates are stored first because `makePlan` reads them back from the settings. If saving
    // them fails, the warning is already up and the success message below is dropped.
    m_store->updateDates(objective, subjective);
    rebuildPlan();
    showToast(u"已更新考試日期，學習計劃已重新安排"_s, ToastMessage::Kind::success);
}

void AppModel::resetDates() {
    if (!m_pack)
        return;
    // Each date falls back by itself: a readable objective date is used even when the subjective
    // one is not a day.
    const auto day = [this](const QString& text, Instant fallback) {
        const QDate date = DateKey::date(text);
        return date.isValid() ? calendar().startOfDay(date) : fallback;
    };
    const AppSettings standard = AppSettings::standard(calendar());
    applyDates(day(m_pack->exam.objectiveDate, standard.objectiveDate),
               day(m_pack->exam.subjectiveDate, standard.subjectiveDate));
}
