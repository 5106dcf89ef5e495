/*
 * Reads the help file the first time the viewer is opened and keeps the topics for later. Row n of
 * the list is topics_[n], and selection, filtering and display all rely on that, so filtering
 * hides rows instead of removing them. Both ways of showing the viewer go through open() first;
 * after that, making a row current is what fills the page.
 */
#include "platform/help_viewer.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/look.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>

namespace lumeno {

HelpViewer::HelpViewer(QWidget* parent, QString helpFile)
    : QWidget(parent, Qt::Window), helpFile_(std::move(helpFile)), search_(new QLineEdit),
      list_(new QListWidget), page_(new QTextBrowser)
{
    setObjectName("HelpViewer");
    setWindowTitle("Lumeno Help");
    resize(900, 620);

    search_->setPlaceholderText("Find topics with these words");
    search_->setClearButtonEnabled(true);
    page_->setFont(sansFont(11));
    page_->document()->setDocumentMargin(16);

    auto* layout = new QGridLayout(this);
    layout->addWidget(search_, 0, 0);
    layout->addWidget(list_, 1, 0);
    layout->addWidget(page_, 0, 1, 2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 3);

    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::filterTopics);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            page_->setHtml("<h2>" + topics_[row].title + "</h2>" + topics_[row].html);
    });
}

void HelpViewer::showTopic(int context)
{
    if (!open())
        return;
    // If two topics share a number, the first in the file is found.
    const auto topic = std::ranges::find(topics_, context, &Topic::context);
    if (topic == topics_.end())
        showFailure(this, Failure("read", helpFile_, QString("It has no topic %1.").arg(context)));
    else
        list_->setCurrentRow(int(topic - topics_.begin()));
}

void HelpViewer::showFinder()
{
    if (!open())
        return;
    // The topic read last stays selected; with none, the current row is -1 and the first topic is
    // taken.
    list_->setCurrentRow(std::max(list_->currentRow(), 0));
    search_->setFocus();
}

bool HelpViewer::open()
{
    // Empty topics also mean "not read yet". readTopics throws only while they are empty, so a
    // later call tries again.
    if (topics_.empty() && !attempt(parentWidget(), [this] { readTopics(); }))
        return false;
    // Clearing the search brings back rows that an earlier search had hidden, among them perhaps
    // the one about to be selected.
    search_->clear();
    showNormal();
    raise();
    activateWindow();
    return true;
}

void HelpViewer::readTopics()
{
    for (const QString& line : QString::fromUtf8(readFile(helpFile_)).split('\n')) {
        // "@topic 12 First steps" gives the number 12 and the title "First steps". Lines before
        // the first such line are dropped.
        if (line.startsWith("@topic "))
            topics_.push_back({line.section(' ', 1, 1).toInt(), line.section(' ', 2), {}});
        else if (!topics_.empty())
            topics_.back().html += line + '\n';
    }
    if (topics_.empty())
        throw Failure("read", helpFile_, "It holds no help topics.");
    for (const Topic& topic : topics_)
        list_->addItem(topic.title.trimmed());
}

void HelpViewer::filterTopics(const QString& words)
{
    for (int row = 0; const Topic& topic : topics_) {
        // Tags are stripped so that a search does not match the markup.
        const QString text =
            topic.title + ' ' + QTextDocumentFragment::fromHtml(topic.html).toPlainText();
        const auto occurs = [&](const QString& word) {
            return text.contains(word, Qt::CaseInsensitive);
        };
        // Every word must occur, in any order and also as part of a longer word. An empty search
        // splits into one empty word, which occurs everywhere, so all rows show.
        list_->setRowHidden(row++, !std::ranges::all_of(words.split(' '), occurs));
    }
}

} // namespace lumeno
