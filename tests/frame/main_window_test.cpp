/*
 * Drives the whole main window through a Driver, which chooses menu items, clicks controls by form
 * and control name, and hands back the messages that appeared. The tests follow start-up from the
 * about window through the choice of a working directory, then the placing and closing of child
 * windows, the saving of graphs, tool tips and help. Answers to name prompts and message boxes are
 * set before the action that asks for them, so the order of the calls matters. Much of what is
 * checked depends on state kept between actions, such as the working directory, the form code and
 * the window named last.
 */
#include "platform/folder_lists.h"
#include "support/window_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

namespace lumeno::test {

TEST(StartUp, LeadsThroughTheWorkingDirectoryToThePatternsMenu)
{
    Driver ui(Driver::Start::AtAbout);
    EXPECT_FALSE(ui.isOpen("Form12") || ui.isOpen("Form18"));
    // Closing the about window is what brings up Form18; the menu stays disabled until
    // Form18.Command1 is clicked.
    ui.window("Form5").close();
    EXPECT_FALSE(ui.action("lumeno").isEnabled());

    auto& folders = ui.get<FolderList>("Form18.Dir1");
    QDir().mkdir(ui.path("Results"));
    // Setting the same folder again makes the list read the disk anew, so that the new Results
    // folder appears, as its last row.
    folders.setFolder(folders.folder());
    folders.setCurrentRow(folders.count() - 1);
    QTest::keyClick(&folders, Qt::Key_Return);
    EXPECT_EQ(ui.state().workDir, ui.path("Results"));
    // A folder that does not exist must leave the working directory as it was.
    folders.setFolder(ui.path("no such folder"));
    EXPECT_EQ(ui.state().workDir, ui.path("Results"));

    ui.click("Form18.Command1");
    EXPECT_TRUE(ui.action("lumeno").isEnabled());
    // With a folder already chosen, leaving the about window by its button must not ask for one
    // again.
    ui.menu("about");
    ui.click("Form5.Command1");
    EXPECT_FALSE(ui.isOpen("Form18"));
}

TEST(StartUp, AboutGivesWayToWorkWindowsButAsksForAFolderOnLosingTheFocus)
{
    Driver ui;
    ui.menu("about");
    ui.menu("array");
    EXPECT_FALSE(ui.isOpen("Form5") || ui.isOpen("Form18"));
    ui.menu("about");
    // Here Form7 takes the focus by activation, not through its menu item, and that path does lead
    // to Form18.
    ui.activate("Form7");
    EXPECT_TRUE(ui.isOpen("Form18"));
}

TEST(StartUp, ADecimalCommaOpensTheExitWindowWhoseOkEndsTheProgram)
{
    // The default locale belongs to the whole process. It has to be German while the Driver starts
    // the program, and goes back to C straight afterwards so that later tests do not inherit it.
    QLocale::setDefault(QLocale(QLocale::German));
    Driver ui(Driver::Start::AtAbout);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ui.text("Form12.Label2"), "StartUp Message");
    EXPECT_EQ(ui.window("Form12").pos(), QPoint(114, 103));
    EXPECT_EQ(ui.state().formCode, FormCode::Exit);
    EXPECT_TRUE(ui.mainWindow().context().workspace.isInFront(&ui.window("Form12")));
    EXPECT_FALSE(ui.action("lumeno").isEnabled());

    EXPECT_TRUE(ui.endsProgram([&] { ui.click("Form12.Command1"); }));
    EXPECT_TRUE(ui.isOpen("Form12") && ui.isOpen("Form5")); // at once, without closing them
}

TEST(StartUp, WorkingDirectoryFallsBackToOneThatExists)
{
    const QTemporaryDir folder;
    qputenv("TEMP", "/no/such/folder");
    // TEMP names a folder that does not exist, so TMP is the next choice. Once TMP is unset as
    // well, only the system's temporary folder is left.
    qputenv("TMP", folder.path().toLocal8Bit());
    EXPECT_EQ(MainWindow(PROGRAM_FOLDER).context().state.workDir, folder.path());
    qunsetenv("TMP");
    EXPECT_EQ(MainWindow(PROGRAM_FOLDER).context().state.workDir, QDir::tempPath());
}

TEST(MainWindow, CentresWindowsOnTheUpperPartOfTheScreen)
{
    // Across, (15360 - 4500) / 2 = 5430 is the true centre. Down, the true centre would be 4260;
    // the expected 3396 equals (0.85 * 11520 - 3000) / 2.
    EXPECT_EQ(centredIn({15360, 11520}, {4500, 3000}), QPoint(5430, 3396));

    Driver ui;
    ui.menu("zaxis");
    ChildWindow& window = ui.window("Form1");
    EXPECT_EQ(window.size(), QSize(780, 567));
    // Choosing the menu item of an open window must centre it again, not leave it where it was
    // dragged.
    window.move(3, 3);
    ui.menu("zaxis");
    EXPECT_EQ(window.pos(), centredIn(window.screen()->size(), window.size()));
}

TEST(MainWindow, MovesAWindowJustEnoughToBeInView)
{
    Driver ui;
    // Held by reference because its rectangle is read anew below, after scroll bars have made it
    // smaller.
    const QWidget& view = *ui.mainWindow().context().workspace.viewport();
    ui.mainWindow().showNormal();
    ui.mainWindow().resize(650, 480);
    settle();
    ui.menu("array"); // fits, but not where it would be centred
    // Equal bottom right corners show that the window was moved no further than needed to bring
    // its far edges into view.
    EXPECT_EQ(ui.window("Form7").geometry().bottomRight(), view.rect().bottomRight());
    ui.menu("zaxis"); // too large
    // At 780 by 567 the window cannot fit into a main window of 650 by 480, so its top left corner
    // is the part kept in view.
    EXPECT_EQ(ui.window("Form1").pos(), QPoint(0, 0));
    ui.menu("array"); // clear of the scroll bars, which there are now
    EXPECT_EQ(ui.window("Form7").geometry().bottomRight(), view.rect().bottomRight());
}

TEST(MainWindow, ExitEndsTheProgramAtOnceAndAboutDoesNot)
{
    Driver ui;
    ui.menu("zaxis");
    ui.menu("about");
    EXPECT_FALSE(ui.endsProgram([&] { ui.click("Form5.Command1"); }));
    EXPECT_FALSE(ui.isOpen("Form5"));
    EXPECT_FALSE(ui.action("function").isEnabled());

    EXPECT_TRUE(ui.endsProgram([&] { ui.menu("exit"); }));
    // The window is still open because exit ends the program without closing its windows first.
    EXPECT_TRUE(ui.isOpen("Form1"));
}

TEST(MainWindow, EachBackButtonClosesItsWindowAndShowsTheOneThatOpenedIt)
{
    struct Case {
        const char* menu;
        QStringList clicks; ///< that open the window
        QString form;
        QString opener;
    };
    const Case cases[] = {
        {"zaxis", {"Form1.Command2"}, "Form2", "Form1"},
        {"inspace", {"Form14.Option7", "Form14.Command1"}, "Form15", "Form14"},
        {"array", {"Form7.Command1"}, "Form6", "Form7"},
        {"array", {"Form7.Command1", "Form6.Command4"}, "Form17", "Form6"},
    };
    // One Driver serves all cases, so windows from earlier cases stay open and the opener has to
    // be brought to the front from among them.
    Driver ui;
    const Workspace& workspace = ui.mainWindow().context().workspace;
    for (const Case& test : cases) {
        ui.menu(test.menu);
        for (const QString& button : test.clicks)
            ui.click(button);
        ui.menu("shortdip"); // which would come to the front on its own
        ui.click(test.form + ".Command1");
        EXPECT_FALSE(ui.isOpen(test.form)) << test.form.toStdString();
        EXPECT_TRUE(workspace.isInFront(&ui.window(test.opener))) << test.form.toStdString();
    }
    // Form6 was last shown again by the back button of Form17, and must come back maximized.
    EXPECT_TRUE(ui.window("Form6").isMaximized());
}

TEST(MainWindow, FilesGoByTheNameThatWasTyped)
{
    Driver ui;
    ui.menu("zaxis");
    // Quotes, a dollar sign and outer blanks are parts of the name: nothing may be stripped,
    // expanded or taken as a separator between names.
    for (const QString name : {"dish 12\" feed.bmp", "\"quoted\"", "12\"", "$HOME", " blank "}) {
        ui.answer(name);
        ui.click("Form1.Graph1", Qt::RightButton);
        EXPECT_TRUE(ui.exists(name)) << qPrintable(name);
    }

    ui.menu("shortdip");
    ui.click("Form19.Command6");
    // The label must show the path that write returned, although only the bare name is chosen in
    // the next step.
    const QString structure = ui.write("a 2\" wire.txt", "1 1 .05 1 0 0 0 0 0 0 1");
    ui.clickAndChoose("Form19.Command1", "a 2\" wire.txt");
    EXPECT_EQ(ui.text("Form19.Label20"), structure);
    EXPECT_THAT(ui.takeMessages(), IsEmpty());
}

TEST(MainWindow, NoNameThatIsTypedReplacesAFileThatWasRead)
{
    Driver ui;
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    const QByteArray content = readFile(EXAMPLES_FOLDER "/endfire_structure.txt");
    const QString structure = ui.write("mine.txt", content);
    ui.clickAndChoose("Form19.Command1", structure);
    ui.click("Form19.Command2");
    // Drops whatever reading the structure reported, so that the list below holds only the answers
    // to the three attempts to write.
    ui.takeMessages();

    ui.onMessage = answerYes; // to the question whether to replace it
    ui.answer(structure);
    ui.click("Form19.Graph1", Qt::RightButton); // a bitmap
    // The menu item asks for a plane before it asks for a name, unlike the right click on a graph.
    ui.answer("2");
    ui.answer(structure);
    ui.menu("mnsave");
    ui.menu("print");
    ui.clickAndChoose("Form8.Option2", structure);
    const auto replace = testing::Field(&Message::title, "Save As");
    const auto refusal = failureWith(structure, "was read in this run");
    // The two bitmap attempts each ask about replacing and are refused even after a yes; the print
    // attempt gives only the refusal. That makes 2 + 2 + 1 messages.
    EXPECT_THAT(ui.takeMessages(), ElementsAre(replace, refusal, replace, refusal, refusal));
    EXPECT_EQ(readFile(structure), content);
}

TEST(MainWindow, AGraphIsNotSavedOverAReadOnlyFile)
{
    Driver ui;
    ui.menu("zaxis");
    const QString bitmap = ui.write("kept.bmp", "earlier");
    QFile::setPermissions(bitmap, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ui.onMessage = answerYes; // to the question whether to replace it
    ui.answer(bitmap);
    ui.click("Form1.Graph1", Qt::RightButton);
    EXPECT_THAT(ui.takeMessages(), ElementsAre(testing::Field(&Message::title, "Save As"),
                                               failureMessage("Could not write " + bitmap +
                                                              "\nThe file is read-only.")));
    EXPECT_EQ(readFile(bitmap), "earlier");
}

TEST(MainWindow, SaveAsActsOnTheWindowNamedLast)
{
    Driver ui;
    const auto saveAs = [&](const QString& plane, const QString& name) {
        ui.answer(plane);
        if (!name.isEmpty())
            ui.answer(ui.path(name));
        ui.menu("mnsave");
    };
    ui.menu("zaxis");
    // 1.5 is rounded to plane 2, which is why the file must equal the one saved by a right click
    // on Graph2. Plane 4 does not exist and must write nothing.
    saveAs("1.5", "rounded.bmp");
    saveAs("4", "none.bmp");
    ui.answer(ui.path("clicked.bmp"));
    ui.click("Form1.Graph2", Qt::RightButton);
    EXPECT_EQ(readFile(ui.path("rounded.bmp")), readFile(ui.path("clicked.bmp")));

    ui.menu("array");
    // Activating Form1 does not make it the window to save from: the array item was chosen last,
    // so no file may appear.
    ui.activate("Form1");
    saveAs("1", "none.bmp");
    EXPECT_FALSE(ui.exists("none.bmp"));
}

TEST(MainWindow, ToolTipsFollowTheMenuWithTheirExceptions)
{
    Driver ui;
    ui.menu("array");
    ui.menu("tooltip");
    // This window is opened after tool tips were switched, and must follow the setting too.
    ui.menu("inspace");
    for (const char* control : {"Form7.Text9", "Form7.Option9", "Form14.Graph1", "Form14.Check1"})
        EXPECT_EQ(ui.get(control).toolTip(), "") << control;
    for (const char* control :
         {"Form7.Frame2", "Form7.Check1", "Form14.Command1", "Form14.Option4"})
        EXPECT_NE(ui.get(control).toolTip(), "") << control;

    ui.menu("tooltip");
    // Form7.Option9 goes against the setting: it has no tip after the first switch and gets one
    // after the second.
    EXPECT_EQ(ui.get("Form7.Option9").toolTip(), "(-1 0 0)");
}

TEST(MainWindow, ArrangesAndListsItsWindows)
{
    Driver ui;
    ui.menu("zaxis");
    ui.menu("inspace");
    ChildWindow& first = ui.window("Form1");
    ChildWindow& second = ui.window("Form14");

    ui.menu("vertical");
    EXPECT_EQ(second.pos(), QPoint(first.width(), 0));
    ui.menu("Horizontal");
    EXPECT_EQ(second.pos(), QPoint(0, first.height()));
    ui.menu("cascade");
    EXPECT_GT(second.x(), first.x());
    EXPECT_EQ(second.size(), QSize(780, 567));

    for (ChildWindow* window : {&first, &second})
        window->showMinimized();
    settle();
    first.move(300, 40); // as a dragged icon
    second.move(200, 200);
    ui.menu("arranei"); // lines the icons up along the bottom
    const int bottom = ui.mainWindow().context().workspace.viewport()->height();
    // QRect::bottom() is top + height - 1, so 1 is added to compare it with a height.
    EXPECT_EQ(first.geometry().bottom() + 1, bottom);
    EXPECT_EQ(second.geometry().bottom() + 1, bottom);
    // Which icon comes first is left open; only the two places, 0 and one icon width, are checked.
    EXPECT_EQ(std::min(first.x(), second.x()), 0);
    EXPECT_EQ(std::max(first.x(), second.x()), first.width());
    QAction* entry = ui.action("window").menu()->actions().back();
    EXPECT_EQ(entry->text(), "One Dipole in Space");
    entry->trigger();
    EXPECT_FALSE(second.isMinimized());
}

TEST(Help, EveryMenuItemOpensItsTopic)
{
    Driver ui;
    const auto* page = ui.mainWindow().findChild<QTextBrowser*>();
    for (const char* item : {"whatis", "running", "nc", "onedi", "onein", "arraydi", "bf", "rd"}) {
        ui.menu(item);
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->toPlainText().startsWith(ui.action(item).text())) << item;
    }
    EXPECT_EQ(ui.state().formCode, FormCode::DataFilesHelp);

    QWidget& viewer = *page->window();
    auto* search = viewer.findChild<QLineEdit*>();
    // Text left in the search field must be gone when the viewer is opened again, or it would go
    // on hiding topics.
    search->setText("dipole");
    viewer.close();
    ui.menu("ht");
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(search->text(), "");
    search->setText("woodyard GRATING");
    const auto* topics = viewer.findChild<QListWidget*>();
    // A row must be hidden exactly when it is not "Array", so a wrongly shown topic fails as well
    // as a wrongly hidden one.
    for (int row = 0; row < topics->count(); ++row)
        EXPECT_EQ(topics->isRowHidden(row), topics->item(row)->text() != "Array");
}

TEST(Help, AMissingFileGetsAMessage)
{
    Driver ui(Driver::Start::Ready, "/no/such/folder");
    ui.menu("whatis");
    EXPECT_THAT(ui.takeMessages(), ElementsAre(failureWith("lumeno.hlp")));
}

TEST(Help, WindowsFitTheirTextsAndCloseByTheirBlinkingIcon)
{
    // Without a button, the menu item itself opens the help window.
    const std::tuple<const char*, const char*, QString, QString> cases[] = {
        {"general", nullptr, "Form4", ".Picture3"},
        {"zaxis", "Form1.Command3", "Form3", ".Picture3"},
        {"array", "Form7.Command2", "Form9", ".Picture1"},
        {"bydata", "Form13.Command2", "Form11", ".Picture3"},
        {"shortdip", "Form19.Command3", "Form20", ".Picture3"},
    };
    Driver ui;
    for (const auto& [item, button, form, picture] : cases) {
        ui.menu(item);
        if (button)
            ui.click(button);

        QWidget& icon = ui.get(form + picture);
        // The region grows by each label in turn, so a label is compared with the icon and with
        // all labels before it.
        QRegion taken(icon.geometry());
        for (const QLabel* label : ui.get(form).findChildren<QLabel*>()) {
            EXPECT_FALSE(taken.intersects(label->geometry())) << label->text().toStdString();
            taken += label->geometry();
        }
        const QImage first = icon.grab().toImage();
        EXPECT_TRUE(eventually([&] { return icon.grab().toImage() != first; }));
        ui.click(form + picture);
        EXPECT_FALSE(ui.isOpen(form));
    }
}

} // namespace lumeno::test
