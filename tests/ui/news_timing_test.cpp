// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When the news of play is told and what one piece holds, for events in quick succession: each
// row plays events at given times (in ms) on a known deal and lists each piece of news told, with
// its time. The news waits on a countdown wound by hand, so the times are exact and no row
// depends on the machine's speed. The game's own countdown, on Qt's clock, is held to the same
// contract on its own.

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "board_grid.h"
#include "news_announcer.h"
#include "play_news.h"
#include "puzzle.h"
#include "recording_view.h"
#include "scripted_random.h"

namespace {

const int kDelay = int(kNewsDelay.count());
const char* const kDeal = "6 5 1 / 4 7 8 / 3 2 9";

// A countdown on the test's own clock, which moves only when the test moves it.
class HandCountdown final : public Countdown {
public:
    void start(std::chrono::milliseconds wait, std::function<void()> then) override
    {
        due_ = now + int(wait.count());
        then_ = std::move(then);
    }

    // Moves the clock on to `time`, ending the wait on the way where it is due by then.
    void runUntil(int time)
    {
        if (then_ && due_ <= time) {
            now = due_;
            std::exchange(then_, nullptr)();
        }
        now = time;
    }

    int now = 0;

private:
    int due_ = 0;
    std::function<void()> then_;
};

// The game's news on a game dealt as `rows`, told by the game's announcer on the hand-wound
// countdown; each piece told is kept as "time news".
class NewsDesk {
public:
    explicit NewsDesk(const char* rows)
    {
        game_.SetUp();
        deal(rows);
    }

    // "turn 2" turns block 2 (the pointer first selects it), "deal 1 2 3 / 4 5 6 / 7 9 8" deals
    // a new game; the news learns of each as the window tells it.
    void play(const QString& event)
    {
        const QString what = event.section(' ', 0, 0);
        const QString rest = event.section(' ', 1);
        if (what == QLatin1String("deal")) {
            deal(rest.toStdString().c_str());
            news_.dealt();
        } else {
            game_.HoverCell(cellSelecting(rest.toInt()));
            game_.RotateBlock();
            news_.turned();
        }
        announcer_.tellSoon();
    }

    HandCountdown& countdown() { return *countdown_; }

    QStringList told;

private:
    void deal(const char* rows)
    {
        random_.Script(ScriptedRandom::DrawsPicking(PicksDealing(rows)));
        game_.NewGame();
    }

    std::int16_t cellSelecting(int block) const
    {
        for (std::int16_t cell = 1; cell <= 9; ++cell)
            if (game_.BlockHolding(cell) == block)
                return cell;
        return 0;
    }

    QString take()
    {
        const QString piece = news_.take();
        if (!piece.isEmpty())
            told << QStringLiteral("%1 %2").arg(countdown_->now).arg(piece);
        return piece;
    }

    RecordingView view_;
    ScriptedRandom random_;
    tilvar::Puzzle game_{view_, random_};
    PlayNews news_{game_};
    QWidget window_;
    HandCountdown* countdown_ = new HandCountdown;  // owned by the announcer
    NewsAnnouncer announcer_{window_, [this] { return take(); }, std::unique_ptr<Countdown>(countdown_)};
};

QString At(int time, const char* text) { return QString::number(time) + ' ' + QLatin1String(text); }

}  // namespace

class NewsTimingTest : public QObject {
    Q_OBJECT

private slots:
    void eachPieceOfNewsTellsAllSinceTheLastAtItsTime_data()
    {
        QTest::addColumn<QStringList>("events");  // "time event"
        QTest::addColumn<QStringList>("told");    // "time news"
        QTest::newRow("turns of blocks 1, 2, 2 within one wait are one piece, block 2's counted twice")
            << QStringList{"0 turn 1", "100 turn 2", "200 turn 2"}
            << QStringList{At(200 + kDelay,
                   "Block 1 turned: 4, 8, 7, 1. Block 2 turned twice: 8, 5, 1, 6. Correct position: 2")};
        QTest::newRow("turns of blocks 2, 1, 2 are told in their order, no turn merged with an earlier one")
            << QStringList{"0 turn 2", "100 turn 1", "200 turn 2"}
            << QStringList{At(200 + kDelay,
                   "Block 2 turned: 7, 6, 1, 5. Block 1 turned: 4, 7, 8, 1. Block 2 turned: 7, 6, 1, 5. "
                   "Correct position: 1")};
        QTest::newRow("two turns 200 ms apart are one piece, told a wait after the second")
            << QStringList{"0 turn 1", "200 turn 1"}
            << QStringList{At(200 + kDelay, "Block 1 turned twice: 7, 4, 5, 6. Correct position: 1")};
        QTest::newRow("turns every 200 ms hold the news back until they stop")
            << QStringList{"0 turn 1", "200 turn 1", "400 turn 1", "600 turn 1"}
            << QStringList{At(600 + kDelay, "Block 1 turned 4 times: 6, 5, 4, 7. Correct position: 2")};
        QTest::newRow("turns further apart than the wait are told apart")
            << QStringList{"0 turn 1", QString::number(kDelay + 100) + " turn 1"}
            << QStringList{At(kDelay, "Block 1 turned: 4, 6, 7, 5. Correct position: 2"),
                   At(2 * kDelay + 100, "Block 1 turned: 7, 4, 5, 6. Correct position: 1")};
        QTest::newRow("a deal after a turn drops the turn")
            << QStringList{"0 turn 1", "100 deal 1 2 3 / 4 5 6 / 7 9 8"}
            << QStringList{At(100 + kDelay,
                   "New game. Row 1: 1, 2, 3. Row 2: 4, 5, 6. Row 3: 7, 9, 8. Correct position: 7")};
    }

    void eachPieceOfNewsTellsAllSinceTheLastAtItsTime()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, told);
        NewsDesk desk(kDeal);
        for (const QString& event : events) {
            desk.countdown().runUntil(event.section(' ', 0, 0).toInt());
            desk.play(event.section(' ', 1));
        }
        desk.countdown().runUntil(1'000'000);
        QCOMPARE(desk.told, told);
    }

    // A second start before the first wait ends starts the wait afresh: one call, the second's,
    // no sooner than its wait after it. Only that lower bound is timed, at 90 % of the wait: a
    // coarse QTimer may end up to 5 % early and both clocks count whole milliseconds, and 90 % of
    // the longer wait is still far past the first. The latest it may come is QTRY's generous
    // timeout, which load cannot reach.
    void theGameCountdownWaitsFromTheLastStart_data()
    {
        QTest::addColumn<int>("firstWait");
        QTest::addColumn<int>("secondWait");
        QTest::newRow("a shorter second wait ends the wait sooner") << 60'000 << 100;
        QTest::newRow("a longer second wait puts the call off") << 100 << 1'000;
    }

    void theGameCountdownWaitsFromTheLastStart()
    {
        QFETCH(int, firstWait);
        QFETCH(int, secondWait);
        TimerCountdown countdown;
        QStringList calls;
        QElapsedTimer sinceSecondStart;
        qint64 calledAfter = -1;
        countdown.start(std::chrono::milliseconds(firstWait), [&] { calls << "first"; });
        sinceSecondStart.start();
        countdown.start(std::chrono::milliseconds(secondWait), [&] {
            calls << "second";
            calledAfter = sinceSecondStart.elapsed();
        });
        const int latest = secondWait + 5'000;
        QTRY_VERIFY2_WITH_TIMEOUT(!calls.isEmpty(),
            qPrintable(QStringLiteral("no call within %1 ms of the second start").arg(latest)), latest);
        QVERIFY2(calledAfter >= secondWait * 9 / 10,
            qPrintable(QStringLiteral("called %1 ms after the second start, before its wait of %2 ms")
                           .arg(calledAfter)
                           .arg(secondWait)));
        QTest::qWait(200);
        QCOMPARE(calls, QStringList{"second"});
    }
};

QTEST_MAIN(NewsTimingTest)
#include "news_timing_test.moc"
