/*
 * Implements the scripted dialog seam: each call records what the program asked for in a public
 * field, then takes the next queued answer, falling back to a cancelling default (false, an empty
 * text, no printer) when the queue is empty. installScriptedInteraction hands a fresh instance to
 * the platform and keeps a raw pointer so scripted() can reach it, so scripted() must not be
 * called before installation. reset replaces every field with a default-constructed object,
 * dropping hooks and queues as well as records.
 */
#include "support/ScriptedInteraction.h"

#include <QPrinter>
#include <QWidget>

namespace testsupport {

namespace {
// Not owning: the platform holds the object, and this stays null until installScriptedInteraction
// runs.
ScriptedInteraction* installed = nullptr;

// Pops the front of a queue, or gives nothing when it is empty, which each caller turns into its
// cancel answer.
template <typename T>
std::optional<T> takeFront(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
} // namespace

void ScriptedInteraction::showMessage(const QString& text)
{
    messages << text;
    // Kept in step with messages, so entry i is the window for message i.
    messageParents.emplace_back(platform::dialogParent());
}

bool ScriptedInteraction::askQuitAnyway(const QString& text)
{
    quitQuestions << text;
    return takeFront(nextQuitAnswers).value_or(false);
}

void ScriptedInteraction::beep()
{
    ++beeps;
}

QString ScriptedInteraction::chooseFileToOpen(const platform::OpenDialogRequest& request)
{
    openRequests.push_back(request);
    return takeFront(nextFilesToOpen).value_or(QString());
}

QString ScriptedInteraction::chooseFileToSave(const platform::SaveDialogRequest& request)
{
    saveRequests.push_back(request);
    return takeFront(nextFilesToSave).value_or(QString());
}

bool ScriptedInteraction::runPageSetup(platform::PageSetup& setup)
{
    ++pageSetupRuns;
    // Works on a copy so whilePageSetup's edits reach the caller only when the queued answer
    // confirms; a cancel leaves setup as it was.
    platform::PageSetup chosen = setup;
    if (whilePageSetup)
        whilePageSetup(chosen);
    const bool confirmed = takeFront(nextPageSetupAnswers).value_or(false);
    if (confirmed)
        setup = chosen;
    return confirmed;
}

std::unique_ptr<QPrinter> ScriptedInteraction::runPrintToPdfDialog(const platform::PageSetup* setup,
                                                                  const QString& suggestedName)
{
    std::unique_ptr<QPrinter> printer = runPrintDialog(setup);
    // runPrintDialog has just appended one empty name, so back() is this dialog's entry; it is set
    // even when the dialog was cancelled.
    printDialogPdfNames.back() = suggestedName;
    return printer;
}

std::unique_ptr<QPrinter> ScriptedInteraction::runPrintDialog(const platform::PageSetup* setup)
{
    ++printDialogRuns;
    printDialogPdfNames << QString();
    printDialogSetups.push_back(setup ? std::optional(*setup) : std::nullopt);
    const QString file = takeFront(nextPrintFiles).value_or(QString());
    // An empty queue and an empty queued text both cancel: no printer is made and whilePrintDialog
    // is not called.
    if (file.isEmpty())
        return nullptr;
    std::unique_ptr<QPrinter> printer = platform::newPrinter(setup);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    if (whilePrintDialog)
        whilePrintDialog(*printer);
    return printer;
}

void ScriptedInteraction::showModal(QWidget& window)
{
    // The guard turns null if the handler deletes the window, so the close below is then skipped.
    QPointer<QWidget> guard(&window);
    modalWindows.push_back(guard);
    modalWindowNames << window.objectName();
    window.show();
    if (whileModal)
        whileModal(window);
    if (guard && guard->isVisible())
        guard->close();
}

bool ScriptedInteraction::openUrl(const QUrl& url)
{
    openedUrls.push_back(url);
    return true;
}

void ScriptedInteraction::exitApplication(int code)
{
    exitCodes.push_back(code);
}

void ScriptedInteraction::reset()
{
    *this = ScriptedInteraction();
}

void installScriptedInteraction()
{
    auto interaction = std::make_unique<ScriptedInteraction>();
    installed = interaction.get();
    platform::setInteraction(std::move(interaction));
}

ScriptedInteraction& scripted()
{
    return *installed;
}

} // namespace testsupport
