/*
 * Declares the text viewer, a QWidget that also derives from platform::SingleWindow over its own
 * type, with accessors for its three controls and the handlers its buttons call.
 */
#pragma once

#include "platform/SingleWindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

// The viewer of an archive, or of any text file: read-only, with Print and OK.
class archiveWindow : public QWidget, public platform::SingleWindow<archiveWindow> {
    Q_OBJECT
public:
    archiveWindow();

    // Each accessor dereferences a pointer that the constructor sets.
    QPlainTextEdit& EditField1() { return *editField1_; }
    QPushButton& PushButton1() { return *pushButton1_; }
    QPushButton& PushButton2() { return *pushButton2_; }

    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open() {}
    void Event_Close() {}

protected:
    // Closing is handed on to SingleWindow's closing.
    void closeEvent(QCloseEvent* event) override { closing(event); }

private:
    void Layout();
    void CreateControls();
    QPushButton* pushButton(const QString& name, const QString& caption, const QRect& geometry);

    // These stay null until CreateControls runs.
    QPlainTextEdit* editField1_ = nullptr;
    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
};
