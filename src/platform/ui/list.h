#pragma once

#include "platform/ui/controls.h"

#include <QAbstractListModel>
#include <QQuickItem>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <functional>
#include <vector>

namespace ui {

/// What a view sees of any `List`. It is busy while it loads.
///
/// A view builds each row that it shows in the frame that first shows it, a whole screen of them when a long reply
/// fills an empty list: at 10,000 rows that reply comes after the screen's first frame and held a frame for two. A
/// view that sets `inSteps` is given such rows a few at a time instead, a step each frame as it asks with `showMore`,
/// and the rest at once when those fill it. `count` has every row all along, so that the list is never empty to the
/// view's loading and empty states while its rows come.
///
/// A view that is built for a list that has its rows already, as a screen that opens once its reply has come, is
/// given them in the same steps when it sets `inSteps` before it builds its rows: a screen of the team builder's
/// players was half the work of the screen's first frame.
class ListBase : public ui::Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ListHandle)
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(bool inSteps READ inSteps WRITE setInSteps)

    UI_PROPERTY(int, count, 0)
    /// Whether the load-more row ends the list.
    UI_PROPERTY(bool, hasMore, false)
    UI_PROPERTY(bool, refreshable, false)
    /// Whether the view has been given only the first of the rows, and asks for more once each frame.
    UI_PROPERTY(bool, partlyShown, false)
    UI_CONTROL(ui::Button, loadMore)

public:
    /// How many rows a step gives the view.
    static constexpr int rowsAStep = 4;
    /// How many the first step gives, in the frame that the reply's own work also takes.
    static constexpr int firstRows = 2;

    using Control::Control;

    virtual QAbstractItemModel* model() = 0;

    /// Turns pull-to-refresh on. Its spinner turns for as long as the list is held.
    void onRefresh(std::function<void()> action);
    Q_INVOKABLE void refresh();

    bool inSteps() const { return _inSteps; }
    /// Set by a view that asks for its rows a step at a time, each time such a view is built; unset, it has them all
    /// at once.
    void setInSteps(bool inSteps);
    /// The next step of `view`, a list view: a few more rows, or all of them once the rows that it has reach past
    /// its bottom, which a row that it has not built does.
    Q_INVOKABLE void showMore(QQuickItem* view);

    /// How many steps every list has given its view, for a harness that draws no frames to know that one was taken.
    static int stepsTaken();

signals:
    void scrollToStartRequested();

protected:
    /// Gives the view up to `number` more rows.
    virtual void reveal(int number) = 0;
    /// Gives the view no more than the first `number` of the rows, as a new view that has yet to read them.
    virtual void showFirst(int number) = 0;
    void shownRows(int shown, int all);

private:
    std::function<void()> _refresh;
    bool _inSteps = false;
};

/// The rows under a list view. `Row` is a plain struct with a `BOOST_DESCRIBE_STRUCT` line, and each of its fields
/// reaches the delegate as a required property of the same name.
template <class Row>
class List : public ListBase {
public:
    using ListBase::ListBase;

    QAbstractItemModel* model() override { return &_model; }

    const std::vector<Row>& rows() const { return _model.rows; }
    /// Null when there is no such row.
    const Row* at(int index) const { return index >= 0 && index < count() ? &_model.rows[index] : nullptr; }

    /// Redraws only what differs, and keeps the scroll position.
    void assign(std::vector<Row> rows)
    {
        const int kept = std::min(count(), int(rows.size()));
        _model.truncate(kept);
        for (int index = 0; index < kept; ++index)
            _model.set(index, std::move(rows[index]));
        rows.erase(rows.begin(), rows.begin() + kept);
        append(std::move(rows));
    }

    void append(std::vector<Row> rows)
    {
        _model.append(std::move(rows), inSteps());
        counted();
    }

    void set(int index, Row row) { _model.set(index, std::move(row)); }

    /// Takes out the rows from `first` on, `number` of them.
    void remove(int first, int number)
    {
        _model.remove(first, number);
        counted();
    }

    /// Has the view read `field` of a row from `read`, when it asks for it, rather than from the row: for a field that
    /// changes with time, such as a countdown, so that only the rows on screen work it out.
    template <class Field>
    void readThrough(Field Row::*field, std::type_identity_t<std::function<Field(int index)>> read)
    {
        Model::eachRole([&](int role, auto each) {
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(each.pointer)>, Field Row::*>) {
                if (each.pointer == field)
                    _model.readRole = role;
            }
        });
        Q_ASSERT(_model.readRole >= 0);
        _model.read = [read = std::move(read)](int index) { return variantOf(read(index)); };
    }

    /// What `readThrough` reads may now read otherwise in any row: the view reads it again for the rows it shows.
    void reread()
    {
        if (_model.shown > 0)
            emit _model.dataChanged(_model.index(0), _model.index(_model.shown - 1), {_model.readRole});
    }

    void clear()
    {
        hasMore = false;
        assign({});
        emit scrollToStartRequested();
    }

protected:
    void reveal(int number) override
    {
        _model.reveal(number);
        counted();
    }

    void showFirst(int number) override
    {
        _model.showFirst(number);
        counted();
    }

private:
    void counted()
    {
        count = int(_model.rows.size());
        shownRows(_model.shown, count());
    }

    template <class Struct>
    using Fields = boost::describe::describe_members<Struct, boost::describe::mod_public>;

    template <class T>
    static QVariant variantOf(const T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            return int(value);
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            QVariantMap map;
            boost::mp11::mp_for_each<Fields<T>>([&](auto field) { map[field.name] = variantOf(value.*field.pointer); });
            return map;
        } else {
            return QVariant::fromValue(value);
        }
    }

    template <class T>
    static QVariant variantOf(const std::vector<T>& values)
    {
        QVariantList list;
        for (const T& value : values)
            list.append(variantOf(value));
        return list;
    }

    /// Whether a field would show the same, compared as it is: the list's rows are compared each time it is assigned,
    /// which for a list of thousands was too slow through their variants.
    template <class T>
    static bool same(const T& one, const T& other)
    {
        if constexpr (boost::describe::has_describe_members<T>::value) {
            bool equal = true;
            boost::mp11::mp_for_each<Fields<T>>(
                [&](auto field) { equal = equal && same(one.*field.pointer, other.*field.pointer); });
            return equal;
        } else if constexpr (std::equality_comparable<T>) {
            return one == other;
        } else {
            return variantOf(one) == variantOf(other);
        }
    }

    template <class T>
    static bool same(const std::vector<T>& one, const std::vector<T>& other)
    {
        return std::ranges::equal(one, other, [](const T& a, const T& b) { return same(a, b); });
    }

    /// The view sees the first `shown` of the rows; the others come to it later, at the end.
    struct Model : QAbstractListModel {
        std::vector<Row> rows;
        int shown = 0;
        int readRole = -1;
        std::function<QVariant(int index)> read;

        template <class Visit>
        static void eachRole(Visit visit)
        {
            int role = Qt::UserRole;
            boost::mp11::mp_for_each<Fields<Row>>([&](auto field) { visit(role++, field); });
        }

        int rowCount(const QModelIndex&) const override { return shown; }

        QHash<int, QByteArray> roleNames() const override
        {
            QHash<int, QByteArray> names;
            eachRole([&](int role, auto field) { names[role] = field.name; });
            return names;
        }

        QVariant data(const QModelIndex& at, int wanted) const override
        {
            if (wanted == readRole && at.isValid() && at.row() < shown)
                return read(at.row());
            QVariant value;
            eachRole([&](int role, auto field) {
                if (role == wanted && at.isValid() && at.row() < shown)
                    value = variantOf(rows[at.row()].*field.pointer);
            });
            return value;
        }

        void set(int at, Row row)
        {
            QList<int> changed;
            eachRole([&](int role, auto field) {
                if (!same(row.*field.pointer, rows.at(at).*field.pointer))
                    changed.append(role);
            });
            rows.at(at) = std::move(row);
            if (!changed.isEmpty() && at < shown)
                emit dataChanged(index(at), index(at), changed);
        }

        void truncate(int size) { remove(size, int(rows.size()) - size); }

        void remove(int first, int number)
        {
            if (number <= 0)
                return;
            // Of those, the view has seen the ones before `shown`.
            const int seen = std::clamp(shown - first, 0, number);
            if (seen > 0)
                beginRemoveRows({}, first, first + seen - 1);
            rows.erase(rows.begin() + first, rows.begin() + first + number);
            if (seen > 0) {
                shown -= seen;
                endRemoveRows();
            }
        }

        /// Into an empty view, in steps: only the first rows are shown.
        void append(std::vector<Row> more, bool inSteps)
        {
            if (more.empty())
                return;
            // Behind rows that the view has yet to see, they wait too.
            int showing = shown == int(rows.size()) ? int(more.size()) : 0;
            if (inSteps && shown == 0)
                showing = std::min(showing, firstRows);
            if (showing > 0)
                beginInsertRows({}, shown, shown + showing - 1);
            // Taken whole into an empty list, the rows keep their own vector rather than one grown twice as large.
            if (rows.empty())
                rows = std::move(more);
            else
                std::ranges::move(more, std::back_inserter(rows));
            if (showing > 0) {
                shown += showing;
                endInsertRows();
            }
        }

        void showFirst(int number)
        {
            if (shown <= number)
                return;
            beginResetModel();
            shown = number;
            endResetModel();
        }

        void reveal(int number)
        {
            const int showing = std::min(number, int(rows.size()) - shown);
            if (showing <= 0)
                return;
            beginInsertRows({}, shown, shown + showing - 1);
            shown += showing;
            endInsertRows();
        }
    };

    Model _model;
};

/// One row for each record.
template <class Records, class MakeRow>
auto rowsOf(const Records& records, MakeRow makeRow)
{
    std::vector<std::invoke_result_t<MakeRow, const typename Records::value_type&>> rows;
    rows.reserve(records.size());
    for (const auto& record : records)
        rows.push_back(makeRow(record));
    return rows;
}

} // namespace ui

// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses)
/// A `ui::List<Row>` as a public member, a constant property and an object name in one line.
#define UI_LIST(Row, name) \
    Q_PROPERTY(ui::ListBase* name READ name##Handle CONSTANT) \
public: \
    ui::ListBase* name##Handle() { return &name; } \
    ui::List<Row> name{this, #name};
// NOLINTEND(bugprone-macro-parentheses)
// clang-format on
