#pragma once

#include "core/LinksFile.h"
#include "platform/Drawer.h"
#include "platform/ListBox.h"
#include "platform/SingleWindow.h"

#include <QLabel>
#include <QPixmap>

class AutoButton;

// The resources drawer: the user's links to files, web addresses and e-mail
// addresses, one row each with a picture (the name shown, the target held
// in a column the list does not show). Links come from an open dialog or a
// drop, are renamed by a command-click, removed with a button and opened
// with a double-click. The list is kept in the links file.
class fileWindow : public platform::Drawer, public platform::SingleWindow<fileWindow> {
    Q_OBJECT
public:
    fileWindow();

    platform::ListBox& ListBox1() { return *listBox1_; }
    QLabel& StaticText1() { return *staticText1_; }
    AutoButton& UtilityButton1() { return *utilityButton1_; }
    AutoButton& UtilityButton2() { return *utilityButton2_; }

    void ListBox1_CellLostFocus(int row, int column);
    bool ListBox1_CellClick(int row, int column, int x, int y);
    void ListBox1_DoubleClick();
    void ListBox1_DropObject(const platform::ListBox::DropItem& item);
    void ListBox1_Open();
    void ListBox1_Change();
    bool ListBox1_CellBackgroundPaint(platform::CellGraphics& g, int row, int column);
    void UtilityButton1_Action();
    void UtilityButton2_Action();
    void Event_Close();
    void Event_Open();

    // Writes the whole list to the links file (nothing while it is empty);
    // appends the file's links to the list.
    void saveFileList();
    void getFileList();

    // The links file once it was found or written; empty before.
    QString listFile;

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void followEdges(QSize grown) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    bool writeFileList();
    void appendFile(const QString& path);
    QList<LinksFile::Link> links() const;
    static QPixmap pictureOf(const QString& target);
    static QPixmap webFileIcon();

    platform::ListBox* listBox1_ = nullptr;
    QLabel* staticText1_ = nullptr;
    AutoButton* utilityButton1_ = nullptr;
    AutoButton* utilityButton2_ = nullptr;
};
