#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// What QML sees of a `RowModel`: each column arrives in the delegate's required property of the same name.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(int count READ rowCount NOTIFY countChanged FINAL)

signals:
    void countChanged();
};

/// A list of records, shown through named columns that are worked out only for the rows on show.
/// Assigning a new list keeps the existing delegates, and with them the focus and the scroll position.
template <class Record>
class RowModel : public Rows {
public:
    struct Column {
        /// `read` is a member of the record, or a function of the record.
        template <class Read>
        Column(const char* name, Read read)
            : name(name),
              read([read](const Record& record) { return QVariant::fromValue(std::invoke(read, record)); }) {}

        QByteArray name;
        std::function<QVariant(const Record&)> read;
    };

    RowModel(std::initializer_list<Column> columns) : m_columns(columns) {}

    const QList<Record>& records() const { return m_records; }

    /// Also makes the delegates read their columns again when the records are the same.
    void assign(const QList<Record>& records) {
        const qsizetype before = m_records.size();
        const qsizetype after = records.size();
        const qsizetype kept = std::min(before, after);
        const qsizetype first = kept - commonTail(records);
        if (after > before)
            beginInsertRows({}, first, first + after - before - 1);
        else if (after < before)
            beginRemoveRows({}, first, first + before - after - 1);
        m_records = records;
        if (after > before)
            endInsertRows();
        else if (after < before)
            endRemoveRows();

        if (kept > 0)
            emit dataChanged(index(0), index(after - 1));
        if (after != before)
            emit countChanged();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_records.size(); }

    QVariant data(const QModelIndex& index, int role) const override {
        const qsizetype column = role - Qt::UserRole;
        if (!index.isValid() || index.row() >= m_records.size() || column < 0 || column >= m_columns.size())
            return {};
        return m_columns[column].read(m_records[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (const Column& column : m_columns)
            names.insert(Qt::UserRole + names.size(), column.name);
        return names;
    }

private:
    /// How many records at the end have the same ids in both lists. Rows come and go just ahead of those.
    qsizetype commonTail(const QList<Record>& records) const {
        if constexpr (requires(Record record) { record.id == record.id; }) {
            const auto sameID = [](const Record& a, const Record& b) { return a.id == b.id; };
            return std::mismatch(records.rbegin(), records.rend(), m_records.rbegin(), m_records.rend(), sameID).first -
                   records.rbegin();
        } else {
            return 0;
        }
    }

    const QList<Column> m_columns;
    QList<Record> m_records;
};
