#pragma once

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace lumeno {

/// Shows the topics of a help file beside a finder that searches them.
///
/// The file is UTF-8 text. Each topic is a line "@topic NUMBER Title" followed by its HTML.
class HelpViewer : public QWidget {
public:
    HelpViewer(QWidget* parent, QString helpFile);

    void showTopic(int context);
    void showFinder();

private:
    struct Topic {
        int context;
        QString title;
        QString html;
    };

    /// Reads the file and shows the viewer, or says why it can't.
    bool open();
    void readTopics();
    void filterTopics(const QString& words);

    QString helpFile_;
    std::vector<Topic> topics_;
    QLineEdit* search_;
    QListWidget* list_;
    QTextBrowser* page_;
};

} // namespace lumeno
