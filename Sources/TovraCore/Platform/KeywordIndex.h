#pragma once

#include <QHash>
#include <QList>
#include <QStringView>

#include <algorithm>
#include <vector>

/// Finds which of thousands of keywords a text contains, in one walk over the text.
/// Matching is exact, and an empty keyword is contained in nothing.
template <class Value>
class KeywordIndex {
public:
    /// A keyword may be added more than once, and then stands for all of its values.
    void add(QStringView keyword, Value value) {
        quint32 node = root;
        for (const QChar unit : keyword) {
            quint32& next = m_edges[edge(node, unit)];
            if (next == root) {
                next = m_values.size();
                m_values.emplace_back();
            }
            node = next;
        }
        m_values[node].append(std::move(value));
    }

    /// The values of the keywords in `text`. A keyword counts once, however often it occurs.
    QList<Value> find(QStringView text) const {
        std::vector<quint32> found;
        for (qsizetype start = 0; start < text.size(); ++start) {
            quint32 node = root;
            for (const QChar unit : text.sliced(start)) {
                node = m_edges.value(edge(node, unit), root);
                if (node == root)
                    break;
                if (!m_values[node].isEmpty())
                    found.push_back(node);
            }
        }
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());

        QList<Value> values;
        for (const quint32 node : found)
            values += m_values[node];
        return values;
    }

private:
    // A trie with numbered nodes. No edge leads back to the root, so its number also means "no such edge".
    static constexpr quint32 root = 0;
    static quint64 edge(quint64 node, QChar unit) { return node << 16 | unit.unicode(); }

    QHash<quint64, quint32> m_edges;
    std::vector<QList<Value>> m_values{1};
};
