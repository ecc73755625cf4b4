/*
 * Scenes of the updates section before, during and after a refresh. The content comes from the
 * loopback server of the `Screen`, so each scene sets up its replies before the refresh starts.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

/// A refresh in which only the first source answers.
void refreshInPart(Screen& screen) {
    screen.server.serve(u"/source/"_s + screen.app().content().sources.first().id,
                        "<h1>关于国家统一法律职业资格考试报名的公告</h1>"
                        "<p>本年度法律职业资格考试客观题的报名工作将于六月中旬正式开始。</p>");
    screen.app().refreshContent(true);
    // The section is shown only after the refresh has ended, so its result is complete in the
    // picture.
    screen.waitUntil([&] { return !screen.app().isRefreshing(); });
    screen.show(AppSection::updates);
}

const Scene top("updates", [](Screen& screen) { screen.show(AppSection::updates); });

const Scene refreshing("updates-refreshing", [](Screen& screen) {
    // Held before the click and never released: the request stays unanswered and the picture
    // catches the refresh still running.
    screen.server.hold(LoopbackServer::cdnPath(QuestionKind::single));
    screen.show(AppSection::updates);
    screen.click(u"立即抓取更新"_s);
});

const Scene laws("updates-laws", [](Screen& screen) {
    screen.show(AppSection::updates);
    screen.click(u"查看 2026 日程（2027 待定）"_s);
    screen.scroll(9);
});

const Scene news("updates-news", [](Screen& screen) {
    refreshInPart(screen);
    screen.click(u"2027 待施行"_s);
    screen.click(u"展開"_s);
    screen.scroll(7);
});

const Scene sources("updates-sources", [](Screen& screen) {
    refreshInPart(screen);
    // Goes far down first, then a little back up, so the position is counted from the end.
    screen.scroll(100);
    screen.scroll(-4);
});

} // namespace
