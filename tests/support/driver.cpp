/*
 * Operates the main window through simulated mouse and key events, and answers the dialogs that
 * open meanwhile. In a control's name, the part before the first dot finds the child window and
 * the rest finds the widget inside it. An input method activates that window, sends its events and
 * then settles, so that the next call sees the outcome. A modal dialog holds up the call that
 * opened it, so its answer must be queued beforehand; the event filter then lets respond() use it
 * from within the dialog's own event loop.
 */
#include "support/driver.h"

#include "platform/files.h"
#include "platform/look.h"

#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace lumeno::test {
namespace {

// Turns a failed lookup into an exception that names what was sought, so callers can use the
// reference unchecked.
template <class T>
T& found(T* object, const QString& name)
{
    if (!object)
        throw std::runtime_error("There is no " + name.toStdString());
    return *object;
}

} // namespace

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv)
{
    // Qt reads the platform's name while the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // what that platform lacks
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("Lumeno");
    // respond() looks up widgets inside the dialogs by name, which only Qt's own dialogs have.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Closing the last window must not end the event loop by itself, as endsProgram() watches for
    // that end.
    QApplication::setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    applyLook();
    return application;
}

Driver::Driver(Start start, const QString& appPath)
    : workDir_(QDir::temp().filePath("Lumeno tëst-XXXXXX"))
{
    qputenv("TEMP", workDir_.path().toLocal8Bit());
    setBrowser("exit 0");
    path_ = qgetenv("PATH");
    // The script's folder goes in front, so that its xdg-open is found before an installed one.
    qputenv("PATH", QFile::encodeName(browserFolder_.path()) + ':' + path_);
    // Installed before the main window exists, so that dialogs shown during its start are answered
    // too.
    qApp->installEventFilter(this);
    main_ = std::make_unique<MainWindow>(appPath);
    main_->start();
    settle();
    if (start == Start::Ready) {
        click("Form5.Command1");
        click("Form18.Command1");
    }
}

Driver::~Driver()
{
    // Without this, the next Driver would save and extend a path that still names this one's
    // folder.
    qputenv("PATH", path_);
    settle();
}

bool Driver::exists(const QString& name) const
{
    return QFileInfo::exists(path(name));
}

QString Driver::write(const QString& name, const QByteArray& content)
{
    QDir().mkpath(folderOf(path(name)));
    writeFile(path(name), content);
    return path(name);
}

QString Driver::copyExample(const QString& name, const QString& folder)
{
    // The folder is put straight before the name, so it must end in a slash: "in/" and "a.txt"
    // give "in/a.txt".
    return write(folder + name, readFile(EXAMPLES_FOLDER "/" + name));
}

bool Driver::isOpen(const QString& form) const
{
    return main_->findChild<ChildWindow*>(form) != nullptr;
}

ChildWindow& Driver::window(const QString& form) const
{
    return found(main_->findChild<ChildWindow*>(form), form);
}

QAction& Driver::action(const QString& name) const
{
    return found(main_->findChild<QAction*>(name), name);
}

void Driver::menu(const QString& name)
{
    action(name).trigger();
    settle();
}

void Driver::activate(const QString& form)
{
    main_->context().workspace.setActiveSubWindow(&window(form));
    settle();
}

void Driver::click(const QString& name, Qt::MouseButton button)
{
    activate(name.section('.', 0, 0));
    QWidget& control = shown(name);
    QTest::mouseClick(&control, button, {}, {8, control.height() / 2});
    // Must come before settle(), which may delete the process object of an opener that has already
    // ended.
    notePages();
    settle();
}

void Driver::type(const QString& name, const QString& text)
{
    activate(name.section('.', 0, 0));
    auto& box = shown<QLineEdit>(name);
    box.setFocus();
    box.selectAll();
    // Typing an empty text sends no key, so the selected old text has to be deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, text);
    settle();
}

void Driver::enter(const QString& name, const QString& text)
{
    type(name, text);
    QTest::keyClick(&find(name), Qt::Key_Return);
    settle();
}

void Driver::clickAndChoose(const QString& name, const QString& text)
{
    // Queued first, because click() may not return until the dialog has closed.
    answer(text);
    click(name);
}

QString Driver::text(const QString& name) const
{
    return shown(name).property("text").toString();
}

bool Driver::isShown(const QString& name) const
{
    const QWidget& control = find(name);
    // A hidden parent inside the form counts as hiding the control, but the state of the form's
    // own window does not.
    return !control.isHidden() && control.isVisibleTo(window(name.section('.', 0, 0)).surface());
}

QString Driver::cell(const QString& grid, int row, int column) const
{
    return shown<QTableView>(grid).model()->index(row, column).data().toString();
}

QStringList Driver::column(const QString& grid, int column) const
{
    QStringList cells;
    for (int row = 0; row < get<QTableView>(grid).model()->rowCount(); ++row)
        cells << cell(grid, row, column);
    return cells;
}

void Driver::awaitPrograms()
{
    // A program counts as ended only once its QProcess object has been deleted.
    if (!eventually([this] { return !main_->findChild<QProcess*>(); }))
        throw std::runtime_error("A program does not end");
}

QString Driver::setBrowser(const QString& script)
{
    const QString opener = browserFolder_.filePath("xdg-open");
    writeFile(opener, "#!/bin/sh\n" + script.toUtf8() + '\n');
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return opener;
}

bool Driver::endsProgram(const std::function<void()>& action)
{
    constexpr int goesOn = -1;
    QTimer wait;
    wait.setSingleShot(true);
    wait.callOnTimeout([] { QCoreApplication::exit(goesOn); });
    // The action runs inside exec(), since a request to quit has no effect before the loop starts.
    // If none arrives within 100 ms after it, the timer leaves the loop with -1, which tells the
    // two cases apart.
    QTimer::singleShot(0, this, [&] {
        action();
        wait.start(100); // for a request that is posted
    });
    return QApplication::exec() != goesOn;
}

/// Notes the pages of the openers that a click started, in order. No event has been handled since,
/// so none of them has ended and been deleted yet.
void Driver::notePages()
{
    for (auto* opener : main_->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        if (opener->program() == browserFolder_.filePath("xdg-open") &&
            !opener->property("noted").toBool()) {
            // An opener may still be running at the next click, and the mark keeps its page from
            // being listed twice.
            opener->setProperty("noted", true);
            openedPages << opener->arguments().value(0);
        }
    }
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // Delayed until the dialog handles events, when it is fully shown. With the dialog as context,
    // the call is dropped if it is deleted first.
    if (dialog)
        QTimer::singleShot(0, dialog, [this, dialog] { respond(*dialog); });
    return false;
}

QWidget& Driver::find(const QString& name) const
{
    ChildWindow& form = window(name.section('.', 0, 0));
    if (!name.contains('.'))
        return *form.surface();
    return found(form.findChild<QWidget*>(name.section('.', 1)), name);
}

void Driver::respond(QDialog& dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        messages_.push_back({box->windowTitle(), box->text(), box->icon()});
        if (onMessage)
            onMessage(*box);
        // onMessage may have closed the box already.
        if (box->isVisible())
            QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // chooseAnswer is asked only when the queue is empty. Its answer passes through the queue and
    // is taken out again below; without one the dialog is cancelled.
    if (const auto chosen = answers_.empty() && chooseAnswer ? chooseAnswer(dialog) : std::nullopt)
        answer(*chosen);
    if (answers_.empty())
        return dialog.reject();

    const QString text = answers_.front();
    answers_.pop_front();
    if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        input->setTextValue(text);
    } else if (qobject_cast<QPrintDialog*>(&dialog)) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1); // to a PDF file
        dialog.findChild<QLineEdit*>("filename")->setText(text);
    } else { // typed into the focused box: unfocused, it would take the list's selection
        auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
        QApplication::setActiveWindow(&dialog);
        nameBox->setFocus();
        nameBox->setText(text);
    }
    dialog.accept();
    if (dialog.isVisible()) // the dialog itself refused the answer
        dialog.reject();
}

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() can leave deferred deletions pending, and lookups such as isOpen() would
    // still find those objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool eventually(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 30'000);
}

} // namespace lumeno::test
