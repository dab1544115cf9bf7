#pragma once

#include <QDialog>

class QPlainTextEdit;
class TickSource;
struct MissionState;

// frmEdit1File: the text of one server file, edited in place. Closing is the only way
// out: the player is asked whether to save, and Yes writes the text back into the
// mission's file record. A close by the program asks nothing and writes nothing.
class EditWindow final : public QDialog {
    Q_OBJECT

public:
    // `mission` and `ticks` (which time the question on closing) must outlive the
    // window. The caller sets the caption (the file name as the player typed it) with
    // setWindowTitle.
    EditWindow(MissionState& mission, TickSource& ticks, QWidget* owner = nullptr);

    // The text with real line breaks, and the index of its file in ServerFiles.
    void setFile(const QString& editorText, qsizetype fileIndex);

    // Escape does not close the editor.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool askToSave();

    MissionState& m_mission;
    TickSource& m_ticks;
    QPlainTextEdit* m_txtEdit;
    qsizetype m_fileIndex = -1;
};
