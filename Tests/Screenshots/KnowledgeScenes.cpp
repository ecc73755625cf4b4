/*
 * Scenes of the knowledge library, its filters and a single card.
 */
#include "Tests/Support/Screens/Scene.h"

namespace {

void openNewCard(Screen& screen) {
    // Takes the first point marked new. The content must hold one, since the iterator is
    // dereferenced directly.
    screen.app().openKnowledge(std::ranges::find_if(screen.app().content().knowledge, &KnowledgePoint::isNew)->id);
    screen.settle();
}

const Scene library("knowledge", [](Screen& screen) { screen.show(AppSection::knowledge); });
const Scene subject("knowledge-subject", [](Screen& screen) {
    screen.show(AppSection::knowledge);
    screen.click(u"環資"_s);
});
const Scene noMatch("knowledge-empty", [](Screen& screen) {
    screen.show(AppSection::knowledge);
    // The click on the placeholder puts the focus in the search field; the text typed next,
    // "quantum mechanics", is foreign to law.
    screen.click(u"搜尋考點、規則、法條…"_s);
    screen.type(u"量子力学"_s);
});
const Scene detail("knowledge-detail", openNewCard);
const Scene detailBottom("knowledge-detail-bottom", [](Screen& screen) {
    openNewCard(screen);
    screen.scroll(20);
    screen.click(u"收藏考點"_s);
});

} // namespace
