#pragma once

#include "frame/main_window.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <memory>

class QApplication;

namespace lumeno::test {

/// The application object for a process without a display.
std::unique_ptr<QApplication> makeApplication(int& argc, char** argv);

struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;

    bool operator==(const Message&) const = default;
};

/// Runs Lumeno in this process, in a fresh working directory, and uses it as a person would.
/// Controls are named "Form1.Text1". A name that is not there throws, and so does using or reading
/// a control that is hidden.
class Driver : public QObject {
    Q_OBJECT

public:
    enum class Start { AtAbout, Ready };

    explicit Driver(Start start = Start::Ready, const QString& appPath = PROGRAM_FOLDER);
    ~Driver() override;

    MainWindow& mainWindow() { return *main_; }
    SharedState& state() { return main_->context().state; }

    /// A path in the working directory.
    QString path(const QString& name) const { return workDir_.filePath(name); }
    bool exists(const QString& name) const;

    /// These write into the working directory, or a new folder in it, and return the path.
    QString write(const QString& name, const QByteArray& content);
    QString copyExample(const QString& name, const QString& folder = {});

    bool isOpen(const QString& form) const;
    ChildWindow& window(const QString& form) const;

    template <class Control = QWidget>
    Control& get(const QString& name) const
    {
        return dynamic_cast<Control&>(find(name));
    }

    /// The same for a control that the user must be able to see.
    template <class Control = QWidget>
    Control& shown(const QString& name) const
    {
        if (!isShown(name))
            throw std::runtime_error(name.toStdString() + " is hidden");
        return get<Control>(name);
    }

    QAction& action(const QString& name) const;
    void menu(const QString& name);
    void activate(const QString& form);

    /// These first activate the control's window, as a click does.
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    void type(const QString& name, const QString& text);
    void enter(const QString& name, const QString& text);

    /// Clicks a button whose dialog gets that answer.
    void clickAndChoose(const QString& name, const QString& answer);

    QString text(const QString& name) const;
    bool isEnabled(const QString& name) const { return find(name).isEnabled(); }
    bool isShown(const QString& name) const;
    QString cell(const QString& grid, int row, int column) const;
    QStringList column(const QString& grid, int column) const;

    /// Queues what to type into the next file, print or input dialog. Others are cancelled.
    void answer(const QString& text) { answers_.push_back(text); }

    /// The message boxes shown since the last call. Each was confirmed, or answered with No.
    std::vector<Message> takeMessages() { return std::exchange(messages_, {}); }

    /// Handles events until every viewer and converter has ended.
    void awaitPrograms();

    /// Called with each message box while it is on the screen.
    std::function<void(QMessageBox&)> onMessage;

    /// Answers the dialogs for which nothing is queued.
    std::function<std::optional<QString>(const QDialog&)> chooseAnswer;

    /// What the browser was asked to show.
    QStringList openedPages;

    /// Lumeno starts the browser through the desktop's opener of pages. Here that is a shell
    /// script, which by default does nothing and succeeds. Returns its path.
    QString setBrowser(const QString& script);

    /// Whether the action ends the program, which the test goes on to check: whether it asks the
    /// application to leave its event loop.
    bool endsProgram(const std::function<void()>& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notePages();
    QWidget& find(const QString& name) const;
    void respond(QDialog& dialog);

    QTemporaryDir workDir_;
    QTemporaryDir browserFolder_;
    QByteArray path_; ///< the search path for programs before the test
    std::unique_ptr<MainWindow> main_;
    std::deque<QString> answers_;
    std::vector<Message> messages_;
};

/// Handles all pending events, deletions included.
void settle();

/// Handles events until the condition holds. False if it does not within a generous time.
bool eventually(const std::function<bool()>& condition);

} // namespace lumeno::test
