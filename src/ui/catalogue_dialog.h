#pragma once
// The catalogue "Новый расчет": the general and the schematic section as two pages, each a
// list of calculations with an example picture and the example-data switch.
#include <QDialog>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <vector>

class QCheckBox;
class QTabWidget;

namespace qor {


// Draws each entry as a push button, pushed while selected, with its text word-wrapped.
class CVListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CVListBoxDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The wrapped text's height in a width 36 narrower than the entry, plus 4, at least 36.
    static int EntryHeight(const QFontMetrics& metrics, int entryWidth, const QString& text);

private:
    QListWidget* list_;
};

class ExampleArea : public QWidget {
    Q_OBJECT
public:
    explicit ExampleArea(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class CataloguePage : public QWidget {
    Q_OBJECT
public:
    int Selected() const;
    bool LoadExamples() const;
    QListWidget* List() const { return list_; }
    QCheckBox* ExamplesBox() const { return examples_; }
    ExampleArea* Example() const { return example_; }

protected:
    CataloguePage(const QString& number, const QString& listCaption, const QString& exampleNumber, int firstCode,
                  std::vector<int> pictures, int selected, bool loadExamples,
                  QWidget* parent);
    void AddHint(const QString& hint);

private:
    void ShowPictureOf(int row);

    std::vector<int> pictures_;
    QListWidget* list_;
    QCheckBox* examples_;
    ExampleArea* example_;
};

class CObRazd : public CataloguePage {
    Q_OBJECT
public:
    CObRazd(int selected, bool loadExamples, QWidget* parent = nullptr);
};

class CSXRazd : public CataloguePage {
    Q_OBJECT
public:
    CSXRazd(int selected, bool loadExamples, QWidget* parent = nullptr);
};

// The codes of the schematic section start here.
inline constexpr int kSchematicCodeBase = 100;

class CatalogueDialog : public QDialog {
    Q_OBJECT
public:
    // Opens at the section and entry of the given code.
    CatalogueDialog(int code, bool loadExamples, QWidget* parent = nullptr);
    CObRazd* General() const { return general_; }
    CSXRazd* Schematic() const { return schematic_; }
    QTabWidget* Tabs() const { return tabs_; }
    // A page is chosen when it is the current page as OK is pressed.
    bool GeneralChosen() const { return chosen_ == 0; }
    bool SchematicChosen() const { return chosen_ == 1; }

public slots:
    void accept() override;

private:
    QTabWidget* tabs_;
    CObRazd* general_;
    CSXRazd* schematic_;
    int chosen_ = -1;
};

} // namespace qor
