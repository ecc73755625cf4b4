/*
 * Turns the exam content, the fetched updates and the refresh logs into row lists for the updates
 * page. start() assigns the lists that come from the content's exam and sources, while update()
 * assigns laws, updates and logs anew on each refresh. Some columns depend on more than their
 * record: a law's subject is looked up in the app, and an update's expanded state comes from the
 * set held here.
 */
#include "Tovra2027/Views/Updates/UpdatesViewModel.h"

#include "Tovra2027/Views/Style/Palette.h"
#include "TovraCore/Platform/WebAddress.h"

namespace {

/// `address` if the browser may be sent there.
QString link(const QString& address, const QString& fallback = {}) {
    // Without a fallback, an address that fails the check becomes an empty string.
    return webAddress(address) ? address : fallback;
}

QStringList shownTags(const ExamUpdate& update) {
    // The list is a copy, so the marks put before the tags do not reach the stored update.
    QStringList tags = update.tags.mid(0, 3);
    for (QString& tag : tags)
        tag.prepend(u'#');
    return tags;
}

} // namespace

// The columns treat a refused address differently: a law falls back to the portal, while an update
// or a source gets an empty link. "isUpcoming" goes by the status text, so "2027 待施行" counts and
// "2026 已施行" does not.
UpdatesViewModel::UpdatesViewModel()
    : m_facts{
          {"label", &ExamFact::label},
          {"value", &ExamFact::value},
          {"detail", &ExamFact::detail},
      },
      m_timeline{
          {"date", &ExamMilestone::date},
          {"title", &ExamMilestone::title},
          {"detail", &ExamMilestone::detail},
      },
      m_filteredLaws{
          {"name", &LegalUpdate::name},
          {"status", &LegalUpdate::status},
          {"isUpcoming", [](const LegalUpdate& law) { return law.status.contains(u"2027"); }},
          {"subjectName", [this](const LegalUpdate& law) { return subjectOf(law).shortName; }},
          {"subjectTint", [this](const LegalUpdate& law) { return Color::fromHex(subjectOf(law).color); }},
          {"priority", &LegalUpdate::priority},
          {"isEssential", [](const LegalUpdate& law) { return law.priority == u"必考"; }},
          {"summary", &LegalUpdate::summary},
          {"effective", [](const LegalUpdate& law) { return u"施行 %1"_s.arg(law.effectiveDate); }},
          {"examImpact", [](const LegalUpdate& law) { return u"考法：%1"_s.arg(law.examImpact); }},
          {"link", [](const LegalUpdate& law) { return link(law.sourceURL, Links::portal()); }},
      },
      m_updates{
          {"updateID", &ExamUpdate::id},
          {"date", &ExamUpdate::date},
          {"category", &ExamUpdate::category},
          {"isCurated", &ExamUpdate::isCurated},
          {"title", &ExamUpdate::title},
          {"summary", &ExamUpdate::summary},
          {"detail", &ExamUpdate::detail},
          {"tags", &shownTags},
          {"link", [](const ExamUpdate& update) { return link(update.sourceURL); }},
          {"expanded", [this](const ExamUpdate& update) { return m_expandedUpdateIDs.contains(update.id); }},
      },
      m_refreshLogs{
          {"title", &CrawlLog::title},
          {"success", &CrawlLog::success},
          {"message", &CrawlLog::message},
      },
      m_sources{
          {"title", &InfoSource::title},
          {"publisher", &InfoSource::publisher},
          {"kind", &InfoSource::kind},
          {"isOfficial", &InfoSource::isOfficial},
          {"crawlable", &InfoSource::crawlable},
          {"note", &InfoSource::note},
          {"link", [](const InfoSource& source) { return link(source.url); }},
      } {}

QStringList UpdatesViewModel::statusChips() {
    // Apart from the first, these texts are also the filter values. update() compares them whole
    // with a law's status, so a changed wording here would leave its chip with no laws.
    return {u"全部"_s, u"2027 待施行"_s, u"2026 大綱新增"_s, u"2026 已施行"_s, u"2025 已施行"_s};
}

void UpdatesViewModel::toggleExpanded(const QString& updateID) {
    // remove() tells whether the id was there; if not, this call is the one that expands it.
    if (!m_expandedUpdateIDs.remove(updateID))
        m_expandedUpdateIDs.insert(updateID);
    // The set is not part of the records, so the rows have to be assigned again for "expanded" to
    // follow it.
    refresh();
}

void UpdatesViewModel::start() {
    m_facts.assign(app().content().exam.facts);
    m_timeline.assign(app().content().exam.timeline);
    m_sources.assign(app().content().sources);
}

void UpdatesViewModel::update() {
    QList<LegalUpdate> laws = app().content().legalUpdates;
    // Chip 0 means no filter, so its label is never compared with a status.
    if (m_statusFilter > 0)
        laws.removeIf([status = statusChips().value(m_statusFilter)](const auto& law) { return law.status != status; });
    // Later dates come first, and equal dates go by the greater priority. Laws equal in both keep
    // their order from the content, because the sort is stable.
    std::ranges::stable_sort(laws, [](const LegalUpdate& a, const LegalUpdate& b) {
        return a.effectiveDate != b.effectiveDate ? a.effectiveDate > b.effectiveDate : a.priority > b.priority;
    });
    m_filteredLaws.assign(laws);
    m_updates.assign(app().updates());
    m_refreshLogs.assign(app().refreshLogs());
}

Subject UpdatesViewModel::subjectOf(const LegalUpdate& law) const {
    const Subject* subject = app().subject(law.primarySubjectID);
    // An unknown subject gives an empty one, so the name and tint columns need no check of their
    // own.
    return subject ? *subject : Subject();
}
