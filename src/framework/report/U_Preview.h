#pragma once

#include <QDialog>
#include <functional>
#include <utility>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;
class Report;
class TNumEdit;

// The report viewer: a maximised window in which a prepared report is paged, zoomed and printed.
// Create it per report, call Execute with the report, release it afterwards.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Binds the viewer to the report and shows the window modally.
    int Execute(Report* report);
    // Binds the viewer to the report without showing it.
    void Bind(Report* report);
    Report* BoundReport() const { return m_report; }

    // Chooses the printer for "Imprime"; the default asks with the system's print dialog.
    // Returns false when the user gives up.
    std::function<bool(QPrinter&)> ChoosePrinter;

    QPrintPreviewWidget* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    // Handlers.
    virtual void FormShow();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // Returns true when the key was used.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    void Irparapgina1Click();
    void Zoom1Click();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    bool Executed() const { return m_executed; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintPages(QPrinter* printer);
    void GoToPage(int page);
    void Scroll(int steps, Qt::Orientation orientation);
    void ScrollToPageEdge(bool bottom);
    void ScrollPage(int direction);
    std::pair<int, int> PageSpan(int page) const;
    void ApplyZoom();

    Report* m_report = nullptr;
    QPrinter* m_printer = nullptr;
    bool m_executed = false;
};
