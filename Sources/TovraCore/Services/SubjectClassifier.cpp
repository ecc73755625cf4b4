/*
 * Finds the subject of a text by adding up the weights of the keywords in it. The constructor of
 * `PreparedClassifier` puts the classifier's own patterns and the built-in boosts into one index;
 * `classify` then looks up the text once and tallies the clues by subject. The highest score wins,
 * and if no subject scores, an ordered list of broader keywords decides.
 */
#include "TovraCore/Services/SubjectClassifier.h"

#include "TovraCore/Platform/Text.h"

namespace {

// One strong keyword passes `leastPatternScore` alone, while ordinary ones need three. A boost is
// not held to that minimum.
constexpr qint64 ordinaryWeight = 1;
constexpr qint64 strongWeight = 6;
constexpr qint64 boostWeight = 4;
// One or two ordinary keywords turn up in questions of any subject.
constexpr qint64 leastPatternScore = 3;

struct SubjectKeywords {
    QString subjectID;
    QList<QStringView> keywords;
};

// These apply whatever the classifier's patterns hold, even for a subject that has none there.
const SubjectKeywords boosts[] = {
    {u"criminal-procedure"_s, {u"侦查实验", u"补充抗诉", u"上诉不加刑", u"非法证据排除"}},
    {u"administrative-law"_s, {u"治安管理处罚", u"行政复议", u"行政诉讼"}},
    {u"civil-procedure"_s, {u"小额诉讼", u"执行异议之诉", u"重复起诉", u"仲裁协议"}},
    {u"commercial-law"_s, {u"公司法", u"企业破产法"}},
    {u"civil-law"_s, {u"民法典", u"婚姻家庭编", u"继承编"}},
    {u"ip-law"_s, {u"商标法", u"著作权法", u"专利法"}},
    {u"environmental-law"_s, {u"生态环境法典"}},
    {u"international-economic-law"_s, {u"CISG", u"Incoterms", u"信用证"}},
    {u"private-international-law"_s, {u"涉外民事关系法律适用法"}},
    {u"labor-law"_s, {u"劳动合同", u"工伤保险"}},
    {u"economic-law"_s, {u"反垄断法", u"反不正当竞争法", u"增值税法"}},
    {u"criminal-law"_s, {u"刑法"}},
    {u"constitution"_s, {u"宪法"}},
    {u"legal-history"_s, {u"唐律"}},
    {u"cheling"_s, {u"澄嶺法治思想"}},
    {u"jurisprudence"_s, {u"法理学"}},
    {u"international-law"_s, {u"国际法"}},
    {u"judicial-ethics"_s, {u"律师法", u"法官法", u"检察官法"}},
};

// Tried in this order when no subject scores.
const SubjectKeywords fallbacks[] = {
    {u"criminal-law"_s, {u"罪", u"刑", u"犯罪"}},
    {u"ip-law"_s, {u"著作权", u"专利", u"商标", u"小说", u"作品", u"表演"}},
    {u"judicial-ethics"_s, {u"公证", u"律师", u"法官", u"检察官", u"法律援助", u"司法鉴定"}},
    {u"administrative-law"_s,
     {u"行政复议", u"行政诉讼", u"行政处罚", u"行政许可", u"行政强制", u"行政机关", u"国家赔偿", u"罚款"}},
    {u"commercial-law"_s, {u"保险", u"票据", u"破产", u"公司", u"股东", u"合伙", u"证券"}},
    {u"economic-law"_s,
     {u"税", u"银行", u"反垄断", u"消费者", u"食品安全", u"产品质量", u"招标", u"政府采购", u"土地"}},
    {u"environmental-law"_s, {u"环境", u"污染", u"生态"}},
    {u"labor-law"_s, {u"劳动", u"工伤", u"社保", u"工资"}},
    {u"international-law"_s, {u"外国人", u"签证", u"条约", u"使馆", u"领馆", u"国际法院", u"联合国"}},
    {u"civil-law"_s,
     {u"合同", u"财产", u"继承", u"遗嘱", u"婚姻", u"离婚", u"收养", u"监护", u"所有权", u"债权", u"侵权"}},
    {u"civil-procedure"_s, {u"法院", u"起诉", u"管辖", u"证据", u"执行", u"仲裁", u"上诉", u"再审", u"保全"}},
};

QString fallbackSubject(const QString& text) {
    // The first subject with a match wins, so the order of the table matters: a text with both 公司
    // and 合同 goes to commercial-law, which stands before civil-law.
    for (const auto& [subjectID, keywords] : fallbacks) {
        if (std::ranges::any_of(keywords, [&](QStringView keyword) { return text.contains(keyword); }))
            return subjectID;
    }
    // Keeps the promise that a subject id always comes back, even for an empty text.
    return u"jurisprudence"_s;
}

} // namespace

QString SubjectClassifier::classify(const QString& text) const {
    // Builds the whole index for this one text, which is why many texts call for a
    // `PreparedClassifier` that is kept.
    return PreparedClassifier(*this).classify(text);
}

PreparedClassifier::PreparedClassifier(const SubjectClassifier& classifier) {
    for (const auto& [subjectID, keywords] : classifier.patterns.asKeyValueRange()) {
        // Only looked up for keywords in `patterns`; one listed in `strong` alone has no effect.
        const QStringList strong = classifier.strong.value(subjectID);
        for (const QString& keyword : keywords)
            m_clues.add(keyword, {.subjectID = subjectID,
                                  .patternWeight = strong.contains(keyword) ? strongWeight : ordinaryWeight});
    }
    // A keyword that is also a pattern of the subject gets a second clue here, so a strong one can
    // bring 6 + 4 = 10.
    for (const auto& [subjectID, keywords] : boosts) {
        for (const QStringView keyword : keywords)
            m_clues.add(keyword, {.subjectID = subjectID, .boost = boostWeight});
    }
}

QString PreparedClassifier::classify(const QString& text) const {
    struct Tally {
        qint64 patterns = 0;
        qint64 boosts = 0;

        // The minimum applies to the patterns alone. Two ordinary keywords score 0, three score 3,
        // and two together with a boost score 4.
        qint64 score() const { return (patterns < leastPatternScore ? 0 : patterns) + boosts; }
    };

    QMap<QString, Tally> tallies;
    for (const Clue& clue : m_clues.find(text)) {
        Tally& tally = tallies[clue.subjectID];
        tally.patterns += clue.patternWeight;
        tally.boosts += clue.boost;
    }
    // The map runs in order of subject id and `max_element` keeps the first of equal scores, which
    // settles ties alphabetically. The comparison must stay a strict `<`.
    const auto best =
        std::max_element(tallies.cbegin(), tallies.cend(), [](Tally a, Tally b) { return a.score() < b.score(); });
    // A tally can exist and still score 0, for example after a single ordinary keyword, so a
    // non-empty map is not enough.
    return best != tallies.cend() && best->score() > 0 ? best.key() : fallbackSubject(text);
}
