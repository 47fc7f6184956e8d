#pragma once

#include "core/services/SettingsStore.h"
#include "core/texts/Language.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTreeView;

namespace zuz {

// The window where the operator chooses the radio: a Hamlib model from the list (filtered
// by what is typed), its port and its serial speed, saved into the program's settings.
class RadioSetup final : public QWidget {
    Q_OBJECT

public:
    RadioSetup(SettingsStore& settings, Language language, QWidget* parent = nullptr);

private:
    void setupUi(Language language);
    void fillModels(Language language);
    void showStored();
    void selectModel(int number);
    void chooseFirstModel();
    void save();

    SettingsStore& m_settings;
    QStandardItemModel* m_models = nullptr;
    QSortFilterProxyModel* m_shown = nullptr;
    QLineEdit* m_filter = nullptr;
    QTreeView* m_list = nullptr;
    QLineEdit* m_port = nullptr;
    QComboBox* m_speed = nullptr;
    // The model last chosen in the list; it stays chosen while a filter hides it.
    int m_chosenModel = 0;
};

} // namespace zuz
