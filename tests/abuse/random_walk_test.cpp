// Uses the program at random. LUMENO_ACTIONS sets how many steps are taken, and LUMENO_SEED which.

#include "abuse/effort.h"
#include "planegraph/polar_graph.h"
#include "support/window_test.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <random>

namespace lumeno::test {
namespace {

// A simulated user of the whole program. Each step uses a menu or a window, lets the program
// settle, and now and then ends the viewers. The choices draw on one random generator, so a seed
// repeats a walk only while the number and order of the draws stay the same: an added chance()
// shifts everything after it.
class Walker {
public:
    Walker()
    {
        // The function holds this, so a Walker must stay where it was built.
        ui_.chooseAnswer = [this](const QDialog& dialog) { return answerTo(dialog); };
        for (const QString& name : QDir(EXAMPLES_FOLDER).entryList(QDir::Files))
            inputs_ << ui_.copyExample(name);
        inputs_ << ui_.write("empty.txt", "")
                << ui_.write("silent.txt", "2\n1 0 1 0 0 0 0 1 0 0\n2 .5 0 0 0 0 0 1 0 0");
    }

    // Viewers still waiting for their gate are let go while ui_ and programs_ exist, before the
    // members are destroyed.
    ~Walker() { endPrograms(); }

    void step()
    {
        // Stacking order puts the topmost window last, so back() is the one in front. The other
        // draws take from the whole list and may hit the front one again.
        const QList<QMdiSubWindow*> windows = workspace().subWindowList(QMdiArea::StackingOrder);
        if (windows.isEmpty() || chance(8))
            useMenu();
        else
            useWindow(static_cast<ChildWindow&>(chance(88) ? *windows.back() : *oneOf(windows)));
        settle();
        if (chance(10))
            endPrograms();
    }

    // An ASSERT macro returns from this function alone, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to end the walk at the first failure.
    void expectSoundWindows()
    {
        // The word boundaries let a word such as "information" pass, while NaN and -inf are found.
        static const QRegularExpression notANumber(R"((?i)\b(nan|inf)\b)");
        for (const Message& message : ui_.takeMessages()) {
            ASSERT_FALSE(message.text.contains(notANumber)) << qPrintable(message.text);
            trail << message.title;
        }

        const auto isFinite = [](double value) { return std::isfinite(value); };
        for (const QMdiSubWindow* window : workspace().subWindowList()) {
            QStringList texts;
            // A widget without a text property yields an empty string, which adds nothing to the
            // search.
            for (const QWidget* control : window->findChildren<QWidget*>())
                texts << control->property("text").toString();
            for (const QTableWidget* grid : window->findChildren<QTableWidget*>()) {
                // One index runs down the columns: with 3 rows, i = 4 is row 1 of column 1. With
                // no rows the product is 0, so the remainder is never taken.
                for (int i = 0; i < grid->rowCount() * grid->columnCount(); ++i) {
                    if (const auto* item = grid->item(i % grid->rowCount(), i / grid->rowCount()))
                        texts << item->text();
                }
            }
            ASSERT_FALSE(texts.join(' ').contains(notANumber)) << qPrintable(window->objectName());

            for (const PolarGraph* graph : window->findChildren<PolarGraph*>())
                ASSERT_TRUE(std::ranges::all_of(graph->plot().curve, isFinite));
            visited.insert(window->objectName());
            trail << window->objectName();
        }
        ASSERT_FALSE(QGuiApplication::overrideCursor());
    }

    QSet<QString> visited;
    QStringList trail; ///< the messages and the open windows after each step

private:
    Workspace& workspace() { return ui_.mainWindow().context().workspace; }
    bool chance(unsigned percent) { return random_() % 100 < percent; }

    /// The viewers stay open until here. Ending in their own time, they would change the walk.
    void endPrograms()
    {
        // The waiting script looks for a file named end beside itself. The file goes only after
        // the programs have ended: removed sooner, a script asleep between two looks could miss
        // it. Left in place, it would keep later viewers from waiting at all.
        const QString gate = programs_.path() + "/end";
        writeFile(gate, "");
        ui_.awaitPrograms();
        QFile::remove(gate);
    }

    // The list must not be empty, since the remainder by a size of 0 is undefined.
    template <class T>
    T oneOf(const QList<T>& choices)
    {
        return choices[qsizetype(random_() % choices.size())];
    }

    std::optional<QString> answerTo(const QDialog& dialog)
    {
        if (chance(15))
            return std::nullopt;
        if (dialog.inherits("QInputDialog"))
            return oneOf<QString>({"1", "2", "3", "", "7", "1e99"});
        if (dialog.windowTitle() == "Open")
            return oneOf(inputs_);
        // With 50 names, a long walk comes back to outputs it has used before.
        return ui_.path(QString("output %1").arg(random_() % 50));
    }

    void useMenu()
    {
        // findChildren also searches the menus inside menus, so their items join the draw.
        QList<QAction*> items;
        for (const QMenu* menu : ui_.mainWindow().menuBar()->findChildren<QMenu*>())
            items << menu->actions();
        items.removeIf([](const QAction* item) { return item->objectName() == "exit"; });
        if (chance(50))
            ui_.menu(oneOf<QString>({"zaxis", "inspace", "array", "bydata", "shortdip"}));
        else
            oneOf(items)->trigger();
    }

    void useWindow(ChildWindow& window)
    {
        workspace().setActiveSubWindow(&window);
        // About 92 of 100 calls get past both draws to a control: 0.95 × 0.97 = 0.92.
        if (chance(5))
            return (window.*
                    oneOf<void (QWidget::*)()>({&QWidget::showMaximized, &QWidget::showNormal,
                                                &QWidget::showMinimized}))();
        if (chance(3))
            return void(window.close());

        QList<QWidget*> controls = window.surface()->findChildren<QWidget*>();
        const bool wantsButton = chance(40);
        // What is hidden or disabled cannot be used by hand. If nothing is left, the surface
        // itself is used, because oneOf needs a choice.
        controls.removeIf([&](const QWidget* control) {
            return !control->isVisible() || !control->isEnabled() ||
                   (wantsButton && !control->inherits("QPushButton"));
        });
        useControl(controls.isEmpty() ? *window.surface() : *oneOf(controls));
    }

    void useControl(QWidget& control)
    {
        if (auto* box = qobject_cast<QLineEdit*>(&control)) {
            // The text goes in by key events, as a user's would. Delete empties the box first,
            // which also covers the empty choice.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(
                box, oneOf<QString>({"", "0.0", "0.6", "-0.8", "0.707", "0.99999", "2.0", "10.0",
                                     "0.001", "30", "180", "-108", "1e999", "x.", "-", "9.999"}));
            QTest::keyClick(box, Qt::Key_Return);
        } else if (auto* bar = qobject_cast<QScrollBar*>(&control)) {
            // Press, move and release send the signals of a drag. The + 1 lets the maximum be
            // drawn and keeps the divisor above 0 when the range is a single value.
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->minimum() +
                                   int(random_() % (bar->maximum() - bar->minimum() + 1)));
            bar->setSliderDown(false);
        } else {
            // Near the left edge, where a check box has its mark; far to the right of a short
            // label it would not react. A control 10 wide is clicked at 5, so the point stays
            // inside.
            QTest::mouseClick(&control, chance(85) ? Qt::LeftButton : Qt::RightButton, {},
                              {std::min(8, control.width() / 2), control.height() / 2});
        }
    }

    std::mt19937 random_{unsigned(setting("LUMENO_SEED", 1))};
    // The script reports, then looks every 20 ms for the end file or for its own disappearance.
    // Arguments that contain +mvs make it leave a picture before it exits.
    ScriptedPrograms programs_{R"(
echo read
while [ -e "$0" ] && [ ! -e "$(dirname "$0")/end" ]; do sleep 0.02; done
case "$*" in *+mvs*) cp "$snapshot" mview3d.png; echo saved ;; esac)"};
    // Declared after programs_, whose path it needs, and so destroyed before it.
    Driver ui_{Driver::Start::Ready, programs_.path()};
    QStringList inputs_;
};

} // namespace

TEST(RandomWalk, NeitherCrashesNorHangsNorShowsNaN)
{
    Walker walk;
    const int actions = setting("LUMENO_ACTIONS", 1500);
    for (int i = 0; i < actions; ++i) {
        walk.step();
        ASSERT_NO_FATAL_FAILURE(walk.expectSoundWindows()) << "after action " << i;
    }
    // A walk that stays in a few windows proves little. A low LUMENO_ACTIONS may not reach 10.
    EXPECT_GE(walk.visited.size(), 10);
    // The fixed hash seed makes runs comparable: the same trail gives the same number.
    std::cout << actions << " actions in " << walk.visited.size()
              << " different windows, with the fingerprint " << qHash(walk.trail, 0) << '\n';
}

} // namespace lumeno::test
