/*
 * Supplies the texts offered in the configuration dialog's five selection boxes and loads them
 * into the widgets. The catalogue functions build a fresh list on each call and share no state;
 * FillSelectionLists alone touches the dialog and decides which lists are sorted. The model texts
 * are more than labels: the family and booster rules compare them by leading characters or as a
 * whole, so a changed spelling can put a model in another family.
 */
#include "models/catalogue.h"

#include "core/Context.h"
#include "panels/ConfigurePanel.h"

#include <QComboBox>

#include <algorithm>

namespace vmc {

namespace {

// Prefix followed by the number written with three digits: 5 gives "005".
void addCkwf(QStringList& to, const char* prefix, std::initializer_list<int> numbers) {
    for (int n : numbers)
        to << QLatin1String(prefix) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The lists show their entries sorted, alphabetically without regard to case.
void fillSorted(QComboBox* c, QStringList items) {
    // Sorting moves "None" to its alphabetical place: behind "KPxxxxxxxx-M" in the LNB list, but
    // first in the booster list. Code that wants it must look it up by text and not take index 0.
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // Without the clear a second fill would double the entries. It also drops the present choice,
    // so a caller that wants to keep it has to select it again.
    c->clear();
    c->addItems(items);
}

// For number texts whose order matters: sorted as text, "10" would come before "2" and "1200"
// before "300".
void fillInOrder(QComboBox* c, const QStringList& items) {
    c->clear();
    c->addItems(items);
}

}  // namespace

QStringList DriverModelCatalogue() {
    QStringList m{QStringLiteral("None"),
                  QStringLiteral("QTW824xxxx"), QStringLiteral("QTW8544xxx"), QStringLiteral("QTW8541xxx"),
                  QStringLiteral("QTW8954xxx"), QStringLiteral("QTW8957xxx"), QStringLiteral("QTW8959xxx"),
                  QStringLiteral("QTW576xxxx"), QStringLiteral("QTW324xxxx"), QStringLiteral("QTW35443xx"),
                  QStringLiteral("QTW35473xx"), QStringLiteral("QTW354x4xx"), QStringLiteral("QTW3547449-C"),
                  QStringLiteral("QTW3547440-C")};
    // These are full ten-character models, such as "QTW5715005", in the form of the keys in the
    // default CKWF records.
    addCkwf(m, "QTW5715", {5, 7, 8, 18, 30, 20, 24, 25, 26, 28, 23, 29, 13, 15, 16});
    addCkwf(m, "QTW5718", {7, 5, 6, 15});
    addCkwf(m, "QTW5713", {1, 3, 4, 5, 11, 12});
    m << QStringLiteral("GOF954xxxx") << QStringLiteral("RUX95xx")
      << QStringLiteral("HXT754xx2x") << QStringLiteral("HXT754xx3x") << QStringLiteral("HXT795xx2x")
      << QStringLiteral("HXT795xx3x")
      << QStringLiteral("VEK95xLL") << QStringLiteral("VEK95xKK") << QStringLiteral("VEK154xxxxx")
      << QStringLiteral("VEK854xxxxx") << QStringLiteral("VEK859xxxxx") << QStringLiteral("VEK851xxxxx");
    return m;
}

QStringList BoosterModelCatalogue() {
    return {QStringLiteral("None"), QStringLiteral("QZVxxxxxxx"), QStringLiteral("QZVxxxxxxx-S"),
            QStringLiteral("QZVxxxxxxx-M"), QStringLiteral("QZVxxxxxxx-SM"), QStringLiteral("QZVxxxxxxx-RM")};
}

QStringList LNBModelCatalogue() {
    return {QStringLiteral("None"), QStringLiteral("KPxxxxxxxx"), QStringLiteral("WYPxxxxxxx"),
            QStringLiteral("KPxxxxxxxx-M"), QStringLiteral("WYPxxxxxxx-M"), QStringLiteral("WYP1114455-M")};
}

QStringList CommPortCatalogue() {
    QStringList ports;
    for (int i = 1; i <= 16; ++i) ports << QString::number(i);
    return ports;
}

QStringList BaudRateCatalogue() {
    return {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
            QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600")};
}

void FillSelectionLists(Context& ctx) {
    ConfigurePanel* d = ctx.configure;
    // With no dialog there is nothing to fill, and the call has no effect.
    if (!d) return;
    fillSorted(d->cmbDeviceModel, DriverModelCatalogue());
    fillSorted(d->cmbBoostrModel, BoosterModelCatalogue());
    fillSorted(d->cmbLNBModel, LNBModelCatalogue());
    fillInOrder(d->cmbCommPort, CommPortCatalogue());
    fillInOrder(d->cmbBaudRate, BaudRateCatalogue());
}

}  // namespace vmc
