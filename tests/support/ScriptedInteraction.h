#pragma once

#include "platform/Interaction.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace testsupport {

// The dialog seam as tests drive it: answers are queued before the action,
// and everything shown is recorded. An unanswered dialog counts as cancelled.
class ScriptedInteraction : public platform::Interaction {
public:
    // What the program showed or asked for.
    QStringList messages;
    // For each message, the window the desktop would have put it over.
    std::vector<QPointer<QWidget>> messageParents;
    QStringList quitQuestions;
    int beeps = 0;
    std::vector<platform::OpenDialogRequest> openRequests;
    std::vector<platform::SaveDialogRequest> saveRequests;
    int pageSetupRuns = 0;
    int printDialogRuns = 0;
    std::vector<std::optional<platform::PageSetup>> printDialogSetups;
    // For each print dialog: the PDF file it was preset to, or empty.
    QStringList printDialogPdfNames;
    std::vector<QUrl> openedUrls;
    std::vector<QPointer<QWidget>> modalWindows;
    QStringList modalWindowNames;
    std::vector<int> exitCodes;

    // The next answers.
    // Quit anyway (true) or stay (false, also when no answer is queued).
    std::deque<bool> nextQuitAnswers;
    std::deque<QString> nextFilesToOpen;
    std::deque<QString> nextFilesToSave;
    std::deque<bool> nextPageSetupAnswers;
    // Called with the page setup while its dialog shows, as the person
    // changes it; the changes count only when the dialog is confirmed.
    std::function<void(platform::PageSetup&)> whilePageSetup;
    // A PDF file to print into; an empty text cancels the print dialog.
    std::deque<QString> nextPrintFiles;
    // Called with the printer while a print dialog that will print shows, as
    // the person changes it (another paper, a turned page).
    std::function<void(QPrinter&)> whilePrintDialog;
    // Called with each modal window while it shows; the window is closed
    // afterwards if the handler left it open.
    std::function<void(QWidget&)> whileModal;

    void showMessage(const QString& text) override;
    bool askQuitAnyway(const QString& text) override;
    void beep() override;
    QString chooseFileToOpen(const platform::OpenDialogRequest& request) override;
    QString chooseFileToSave(const platform::SaveDialogRequest& request) override;
    bool runPageSetup(platform::PageSetup& setup) override;
    std::unique_ptr<QPrinter> runPrintDialog(const platform::PageSetup* setup) override;
    std::unique_ptr<QPrinter> runPrintToPdfDialog(const platform::PageSetup* setup,
                                                  const QString& suggestedName) override;
    void showModal(QWidget& window) override;
    bool openUrl(const QUrl& url) override;
    void exitApplication(int code) override;

    // Forgets what was recorded and every queued answer.
    void reset();
};

void installScriptedInteraction();
ScriptedInteraction& scripted();

} // namespace testsupport
