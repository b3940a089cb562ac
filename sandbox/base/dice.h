#pragma once

#include <QList>
#include <QRandomGenerator>

#include <initializer_list>

namespace sandbox {

/// Chance that repeats itself: the same seeds give the same throws on every machine.
class Dice {
public:
    Dice(std::initializer_list<int> seeds)
    {
        std::seed_seq sequence(seeds);
        _generator.seed(sequence);
    }

    int between(int lowest, int highest) { return _generator.bounded(lowest, highest + 1); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename T>
    T oneOf(const QList<T>& items)
    {
        return items[between(0, static_cast<int>(items.size()) - 1)];
    }

    template <typename T>
    void shuffle(QList<T>& items)
    {
        for (int i = 1; i < items.size(); ++i)
            items.swapItemsAt(i, between(0, i));
    }

private:
    QRandomGenerator _generator;
};

} // namespace sandbox
