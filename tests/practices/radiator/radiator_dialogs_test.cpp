// The stage dialogs of the radiator selection on the offscreen platform. With QOR_DIALOG_SHOTS
// set to a folder, each dialog is also saved there as a PNG, for looking at it.
#include "materials/material_library.h"
#include "practices/radiator/chart_frames.h"
#include "practices/radiator/dialogs.h"
#include "practices/radiator/pages.h"
#include "practices/radiator/radiator.h"
#include "practices/radiator/results.h"
#include "support/find_control.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

namespace qor {

namespace {

// Text of the QLabel the dialog holds under the given control id; used for values the dialog fills
// in at construction.
QString LabelText(QWidget& dialog, const char* id)
{
    return test::Control<QLabel>(dialog, id)->text();
}

// Looks for a label among all of the dialog's descendant QLabels, since findChildren searches
// recursively by default; used for fixed captions that have no id to look up.
bool HasLabel(QWidget& dialog, const QString& text)
{
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    return std::ranges::any_of(labels, [&](const QLabel* label) { return label->text() == text; });
}

// Runs only when the environment variable names a folder. The dialog is shown and events are
// processed first, so that the layout is done before grab() renders it.
void Shoot(QWidget& dialog, const char* name)
{
    const QString dir = qEnvironmentVariable("QOR_DIALOG_SHOTS");
    if (dir.isEmpty())
        return;
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(dir + "/" + name + ".png");
}

// The calculation's point on a dialog's chart: a red ring around a white centre at the pixel its
// axis values give.
bool MarkedAt(QWidget& dialog, const char* chart, const ChartFrame& frame, double x, double y)
{
    // The axis values go through the same PlotPoint mapping the dialog uses. The ring is sampled 4
    // px right of the centre and must be strongly red (red > 150, green and blue < 100), and the
    // centre must be exactly white.
    const QImage image = test::Control<MarkedChart>(dialog, chart)->grab().toImage();
    const ChartPoint p = PlotPoint(frame, x, y);
    const QColor ring = image.pixelColor(qRound(p.x) + 4, qRound(p.y));
    const QColor centre = image.pixelColor(qRound(p.x), qRound(p.y));
    return ring.red() > 150 && ring.green() < 100 && ring.blue() < 100 && centre == QColor(Qt::white);
}

} // namespace

class RadiatorDialogTests : public QObject {
    Q_OBJECT
private slots:
    // With L1 at 80 and L2 clamped to 125, the two area labels follow: 0.04 × 0.04 = 0.0016 at the
    // minimum, and 0.08 × 0.125 = 0.01 after the change. The label showing 0.08 is L1 in metres.
    void sizeDialogOpensAtTheSmallestBase()
    {
        CSelectL1L2 dialog(0.000196);
        Shoot(dialog, "CSelectL1L2");
        QCOMPARE(LabelText(dialog, "1175"), QString("0.000196"));
        QCOMPARE(LabelText(dialog, "1208"), QString("0.04"));
        QCOMPARE(LabelText(dialog, "1209"), QString("0.04"));
        QCOMPARE(LabelText(dialog, "1218"), QString("0.001"));
        QCOMPARE(LabelText(dialog, "1205"), QString("0.0016"));
        QVERIFY(HasLabel(dialog, "δ"));
        test::Control<QSlider>(dialog, "1090")->setValue(80);
        test::Control<QSlider>(dialog, "1091")->setValue(500); // beyond the range: stops at 125
        QCOMPARE(LabelText(dialog, "1208"), QString("0.08"));
        QCOMPARE(LabelText(dialog, "1205"), QString("0.01"));
        const RadiatorBase base = dialog.Base();
        QCOMPARE(base.L1, 80);
        QCOMPARE(base.L2, 125);
        QCOMPARE(base.delta, 1);
    }

    // A superscript in a label is drawn above the label's top and cut off: the areas are in
    // "м²" as plain text.
    void sizeDialogGivesTheAreasInSquareMetres()
    {
        CSelectL1L2 dialog(0.000196);
        QStringList units;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith(QString("м")))
                units << label->text();
        // Exactly two unit labels are expected, and none may contain '<', so no rich-text markup
        // is used for the superscript.
        QCOMPARE(units.count(QString("м²")), 2);
        QCOMPARE(units.filter("<").size(), 0);
    }

    // Checking the pin radio and then rejecting still leaves Type() as the plate; only accept()
    // reads the checked radio.
    void typeDialogTakesTheChoiceOnlyWithOk()
    {
        CTypeRadiator dialog(30, 2500);
        Shoot(dialog, "CTypeRadiator");
        QCOMPARE(LabelText(dialog, "1211"), QString("30"));
        QCOMPARE(LabelText(dialog, "1212"), QString("2500"));
        QVERIFY(test::Control<QRadioButton>(dialog, "1213")->isChecked());
        test::Control<QRadioButton>(dialog, "1002")->setChecked(true);
        dialog.reject();
        QCOMPARE(dialog.Type(), int(PlateRadiator));
        dialog.accept();
        QCOMPARE(dialog.Type(), int(PinRadiator));
    }

    // The profile table writes decimals with a comma and "-" where a profile has no value. Unlike
    // the type dialog, the slider's value is kept even after reject().
    void profileDialogListsTheProfilesAndReadsTheSlider()
    {
        CAfsv dialog(30, 100);
        Shoot(dialog, "CAfsv");
        auto* list = test::Control<QTableWidget>(dialog, "1216");
        QCOMPARE(list->rowCount(), 12);
        QCOMPARE(list->item(0, 4)->text(), QString("2,5"));
        QCOMPARE(list->item(10, 1)->text(), QString("12,5"));
        QCOMPARE(list->item(11, 5)->text(), QString("-"));
        QCOMPARE(list->horizontalHeaderItem(5)->text(), QString("δ1"));
        QCOMPARE(dialog.Profile(), 1);
        test::Control<QSlider>(dialog, "1223")->setValue(9);
        dialog.reject();
        QCOMPARE(dialog.Profile(), 9);
    }

    // The dialog opens on record 0, showing its value 390. After show() its width must be at least
    // the title bar's width so that the caption is not cut off.
    void materialDialogStartsOnTheFirstRecord()
    {
        CMaterRad dialog({{"Медь", 390}, {"Сталь", 45}});
        Shoot(dialog, "CMaterRad");
        QCOMPARE(dialog.Index(), 0);
        QCOMPARE(LabelText(dialog, "1072"), QString("390"));
        dialog.show();
        QVERIFY(dialog.width() >= TitleBarWidth(dialog)); // the whole caption on its frame
    }

    // Comma input such as "12,5" is read as 12.5. Rin and tpAllowed are left at the example's
    // values because only tc and Phi were edited.
    void inputPagesShowAndTakeTheSixValues()
    {
        RadiatorSheet sheet(RadiatorExample());
        Shoot(sheet, "CPrak_11_1");
        QCOMPARE(test::Control<QLineEdit>(*sheet.Element, "1201")->text(), QString("0.000196"));
        QCOMPARE(test::Control<QLineEdit>(*sheet.Air, "1026")->text(), QString("40"));
        test::Control<QLineEdit>(*sheet.Air, "1026")->setText("70");
        test::Control<QLineEdit>(*sheet.Element, "1175")->setText("12,5");
        RadiatorInput input;
        sheet.Apply(input);
        QCOMPARE(input.tc, 70.0);
        QCOMPARE(input.Phi, 12.5);
        QCOMPARE(input.Rin, 0.8);
        QCOMPARE(input.tpAllowed, 100.0);
    }

    // The type dialog is built from (overheat, q), but kTypeChart takes q as x, so the point is
    // (2500, 30). The second call checks that a different q is not marked.
    void eachChartMarksWhereTheCalculationStands()
    {
        CTypeRadiator type(30, 2500);
        QVERIFY(MarkedAt(type, "383", kTypeChart, 2500, 30));
        QVERIFY(!MarkedAt(type, "383", kTypeChart, 1000, 30));
        CAfsv profile(30, 60);
        QVERIFY(MarkedAt(profile, "385", kAlphaChart, 30, 60));
        CGrafB beta(1.5, 0.049, 1.25);
        QVERIFY(MarkedAt(beta, "387", kBetaChart, 0.049, 1.25));
    }

    // reject() leaves Beta() at 0 rather than at the proposed 1.2; accept() parses the comma
    // decimal "1,4".
    void betaDialogOpensAtTheProposedValue()
    {
        CGrafB dialog(1.5, 0.049, 1.2);
        Shoot(dialog, "CGrafB");
        QCOMPARE(dialog.windowTitle(), QString("Зависимость β от чисел подобия"));
        QVERIFY(HasLabel(dialog, "Определите по графику значение β"));
        QCOMPARE(LabelText(dialog, "1219"), QString("1.5"));
        QCOMPARE(LabelText(dialog, "1220"), QString("0.049"));
        QCOMPARE(test::Control<QLineEdit>(dialog, "1175")->text(), QString("1.2"));
        dialog.reject();
        QCOMPARE(dialog.Beta(), 0.0);
        test::Control<QLineEdit>(dialog, "1175")->setText("1,4");
        dialog.accept();
        QCOMPARE(dialog.Beta(), 1.4);
    }
};

} // namespace qor

// QTEST_MAIN supplies main() and the QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(qor::RadiatorDialogTests)
#include "radiator_dialogs_test.moc"
