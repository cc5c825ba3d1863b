#pragma once

#include "kivwidgets_global.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// The dark, frameless, application-modal dialog in which the user names a
// file and picks the cloud-disk folder it goes to. It saves nothing itself:
// after acceptance its caller reads the name, the suffix and the folder id.
class KIVWIDGETS_EXPORT KivSaveFileToCloudDlg : public QDialog
{
public:
    explicit KivSaveFileToCloudDlg(QWidget *parent = nullptr);
    ~KivSaveFileToCloudDlg() override;

    void setFileName(const QString &name);
    // The name without white space at either end.
    QString getFileName() const;
    // Trimmed, with one leading "." dropped; a blank suffix stands for "zpk".
    void setFileSuffix(const QString &suffix);
    QString getFileSuffix() const;
    // 0: the top folder of the personal disk.
    qulonglong getFolderId() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initUI();
    void onBrowseFolder();
    void onSave();
    void updateFolderLabel();
    void updateFileTypeLabel();

    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_folderLabel = nullptr;
    QLabel *m_fileTypeLabel = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QWidget *m_folderRow = nullptr;
    qulonglong m_folderId = 0;
    QString m_folderName;
    QString m_suffix;
};
