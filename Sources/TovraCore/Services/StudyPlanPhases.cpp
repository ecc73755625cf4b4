/*
 * Holds the fixed wording of five study phases as compile-time constants and picks the one that
 * fits a week. The objective weeks pass through four phases according to how far along they are,
 * while every subjective week gets the same one. Both functions return references to constants
 * that live as long as the program, so a caller need not copy them.
 */
#include "TovraCore/Services/StudyPlanPhases.h"

#include "TovraCore/Platform/Counting.h"

namespace StudyPlanPhases {

namespace {

// `plannedHours` is a figure of its own and not the sum of the tasks: the four here come to 190
// minutes. Only some titles hold "%1", so whatever fills in the subject names must also accept a
// title without it.
constexpr Phase foundation{
    .name = u"基礎建構",
    .theme = u"打地基：先建體系，再用真題檢驗",
    .outcome = u"合上書能說出本週 2 個核心爭點，並完成對應真題。",
    .plannedHours = 8,
    .tasks = {{
        {u"精讀 %1 考點卡", u"至少 4 張考點卡；每張先默寫要點，再對照易錯點。", 90, u"knowledge"},
        {u"完成 %1 對應真題 20 題", u"先做題再看答案；錯題回到法典/考點卡找依據。", 50, u"question"},
        {u"主觀題：1 道真題設問", u"先列提綱（結論、依據、案情），不必寫全文。", 30, u"subjective"},
        {u"錯題整理 10 道", u"記錄「錯因、正確規則、下次如何識別」。", 20, u"review"},
    }},
};

// A task's `minutes` can exceed the time limit in its `detail`: the first has a limit of 60
// minutes but takes 70, since checking the answers is part of it.
constexpr Phase drilling{
    .name = u"真題強化",
    .theme = u"用真題反推考點，開始主觀題表達",
    .outcome = u"本週真題正確率達到 65% 以上；錯題能說出錯因。",
    .plannedHours = 12,
    .tasks = {{
        {u"真題演練：%1 40 題", u"限時 60 分鐘；做完立即對答案並回填考點卡。", 70, u"question"},
        {u"錯題重做 20 題", u"只看錯題本，不看原題解析；口述錯因。", 35, u"review"},
        {u"主觀題：2 個設問", u"限時 35 分鐘；按「結論—依據—案情」分段。", 40, u"subjective"},
        {u"新法/新增考點 1 個", u"重點看 2026 大綱新增與 2027 待施行法規。", 30, u"newLaw"},
    }},
};

constexpr Phase blending{
    .name = u"主客融合",
    .theme = u"客觀題不放手，主觀題開始限時",
    .outcome = u"每週至少 1 次全卷模考 + 1 道主觀題，按採分點自評。",
    .plannedHours = 14,
    .tasks = {{
        {u"全卷真題模考：100 題 / 180 分鐘", u"按考試時間；單選 1 分、多選 2 分；當天完成錯題回填。", 190, u"mock"},
        {u"主觀題：1 道綜合案例", u"45 分鐘；寫完先自評採分點，再讀參考。", 50, u"subjective"},
        {u"錯題本二刷 30 題", u"優先重做最近兩次仍錯的題。", 35, u"review"},
        {u"大綱新增/新法專題", u"環境法典、仲裁法、商標法、涉外法治等。", 30, u"newLaw"},
    }},
};

constexpr Phase objectiveSprint{
    .name = u"客觀衝刺",
    .theme = u"保分：模考、錯題、新法與高頻考點",
    .outcome = u"模考穩定在 180 分線以上；錯題回看不再犯。",
    .plannedHours = 16,
    .tasks = {{
        {u"真題模考 1 套", u"嚴格限時；考後只記錄「不會」與「易錯」。", 180, u"mock"},
        {u"主觀題：1 道論述或案例", u"40 分鐘；論述 600 字以上，案例按採分點。", 45, u"subjective"},
        {u"錯題本二刷 30 題", u"不再追求新題；把錯題真正做到。", 35, u"review"},
        {u"只看高頻考點與答題模板", u"不再開新資料；背誦關鍵詞與法條定位。", 30, u"review"},
    }},
};

constexpr Phase subjectiveSprint{
    .name = u"主觀衝刺",
    .theme = u"客觀題後，集中攻克案例、論述與法條定位",
    .outcome = u"能按「結論—依據—案情」完成 1 道案例；論述 600 字不超時；電子法條能快速定位。",
    .plannedHours = 18,
    .tasks = {{
        {u"主觀題案例：1 道（%1）", u"限時 35 分鐘；先寫題綱，再寫正文；對照採分點自評。", 45, u"subjective"},
        {u"論述題：1 篇", u"40 分鐘，600 字以上；用「破題—分論—結合材料—結論」。", 50, u"subjective"},
        {u"電子法條定位 3 個高頻考點", u"用考場電子法條思維，練「關鍵詞→條文」的檢索。", 25, u"lawLookup"},
        {u"真題套卷 1 套 / 錯題重做", u"保持手感；重點看主觀題答題結構與時間分配。", 60, u"question"},
    }},
};

} // namespace

const Phase& objectivePhase(qint64 index, qint64 total) {
    // The divisor is `total - 1`, so that the last week reaches 1. With 11 weeks, indexes 0 to 3
    // give foundation, 4 to 6 drilling, 7 and 8 blending, and 9 and 10 the objective sprint. With
    // a single week the divisor is 0, and the phase depends on what `fraction` returns for that.
    const double ratio = fraction(index, total - 1);
    if (ratio < 0.35)
        return foundation;
    // The tests must stay in rising order, because each relies on the earlier ones having taken
    // the smaller ratios.
    if (ratio < 0.65)
        return drilling;
    return ratio < 0.86 ? blending : objectiveSprint;
}

const Phase& subjectivePhase() {
    return subjectiveSprint;
}

} // namespace StudyPlanPhases
