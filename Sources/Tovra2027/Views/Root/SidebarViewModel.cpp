/*
 * Lists the sections, finds the screen of the open one and words the plan's progress. A fixed
 * table ties each section to its title, symbol and screen name. The rows, select() and screen()
 * all use that table, so a row's index in QML is also its index there.
 */
#include "Tovra2027/Views/Root/SidebarViewModel.h"

#include "Tovra2027/Platform/ScreenEngine.h"
#include "Tovra2027/Views/Style/Format.h"
#include "TovraCore/Platform/Counting.h"

// The roles that capture this ask the application when they are called, so the entries themselves
// hold nothing that changes.
SidebarViewModel::SidebarViewModel()
    : m_sections{
          {"title", &Entry::title},
          {"symbol", &Entry::symbol},
          {"selected", [this](const Entry& entry) { return entry.section == app().section(); }},
          {"badge", [this](const Entry& entry) { return badge(entry); }},
          {"description", [this](const Entry& entry) { return description(entry); }},
      } {}

const QList<SidebarViewModel::Entry>& SidebarViewModel::entries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Entry> entries{
        {AppSection::dashboard, u"學習總覽"_s, u"square.grid.2x2.fill"_s, u"DashboardView"_s},
        {AppSection::objective, u"客觀題"_s, u"checklist"_s, u"ObjectiveView"_s},
        {AppSection::subjective, u"主觀題"_s, u"square.and.pencil"_s, u"SubjectiveView"_s},
        {AppSection::knowledge, u"知識庫"_s, u"books.vertical.fill"_s, u"KnowledgeView"_s},
        {AppSection::past, u"真題庫"_s, u"clock.arrow.circlepath"_s, u"PastQuestionsView"_s},
        {AppSection::plan, u"學習計劃"_s, u"calendar"_s, u"PlanView"_s},
        {AppSection::updates, u"考情更新"_s, u"newspaper.fill"_s, u"UpdatesView"_s},
        {AppSection::settings, u"設定"_s, u"gearshape.fill"_s, u"SettingsView"_s},
    };
    return entries;
}

QUrl SidebarViewModel::screen() const {
    // The entry found is used directly, so each section the application can be in needs a row in
    // entries().
    return ScreenEngine::component(std::ranges::find(entries(), app().section(), &Entry::section)->screen);
}

double SidebarViewModel::planProgress() const {
    return fraction(app().planTaskDone(), app().planTaskTotal());
}

QString SidebarViewModel::planText() const {
    return u"計劃 %1 項"_s.arg(Format::outOf(app().planTaskDone(), app().planTaskTotal()));
}

QString SidebarViewModel::footer() const {
    const auto& pack = app().pack();
    // Until there is a pack, a dash takes the place of the version.
    return u"晨帆 2027 · 內容版本 "_s + (pack ? pack->libraryMeta.version : u"—"_s);
}

void SidebarViewModel::select(int index) {
    // The index must be a row of the table, 0 to 7; 0 opens the dashboard.
    app().setSection(entries()[index].section);
}

qsizetype SidebarViewModel::wrongCount(const Entry& entry) const {
    // Only the objective section carries a count. The 0 of the others turns into an empty badge
    // and an empty description.
    return entry.section == AppSection::objective ? app().store().wrongQuestionIDs().size() : 0;
}

QString SidebarViewModel::badge(const Entry& entry) const {
    const qsizetype wrong = wrongCount(entry);
    // No wrong questions gives an empty text rather than "0"; 12 of them give "12" here and "錯題 12
    // 題" in description().
    return wrong > 0 ? QString::number(wrong) : QString();
}

QString SidebarViewModel::description(const Entry& entry) const {
    const qsizetype wrong = wrongCount(entry);
    return wrong > 0 ? u"錯題 %1 題"_s.arg(wrong) : QString();
}
