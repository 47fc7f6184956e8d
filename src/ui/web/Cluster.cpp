#include "Cluster.h"

#include "TextCodec.h"
#include "WebPage.h"
#include "texts/Texts.h"
#include "web/ClusterBands.h"
#include "web/ServiceAddresses.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zuz {

Cluster::Cluster(Settings& settings, std::string stationCallsign, Language language,
                 QWidget* parent)
    : WebWindow("Cluster", "Label2", language, parent)
    , m_settings(settings)
    , m_station(std::move(stationCallsign))
{
    const auto caption = [language](TextId id) {
        return codec::fromUtf8(text(id, language));
    };
    setWindowTitle(caption(TextId::Cluster_Title));
    m_title->setText(caption(TextId::Cluster_Label2));
    auto* row = new QHBoxLayout;
    auto* qrg = new QLabel(caption(TextId::Cluster_Label3), this);
    qrg->setObjectName(QStringLiteral("Label3"));
    m_band = new QComboBox(this);
    m_band->setObjectName(QStringLiteral("Bande_CL"));
    m_band->setEditable(true);
    m_band->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& band : cluster::Bands)
        m_band->addItem(codec::fromUtf8(band.label));
    auto* show = new QPushButton(caption(TextId::Cluster_Afficher), this);
    show->setObjectName(QStringLiteral("Afficher"));
    auto* note = new QLabel(caption(TextId::Cluster_Label1), this);
    note->setObjectName(QStringLiteral("Label1"));
    row->addWidget(qrg);
    row->addWidget(m_band);
    row->addWidget(show);
    row->addStretch();
    row->addWidget(note);
    m_frameLayout->addLayout(row);
    finishLayout();

    m_band->setCurrentIndex(m_settings.index(setting::ClusterBand, m_station));
    connect(show, &QPushButton::clicked, this, &Cluster::Afficher_Cluster);
    Afficher_Cluster();
}

void Cluster::Afficher_Cluster()
{
    // Typed text that is no entry of the list leaves no entry selected.
    const int index = m_band->findText(m_band->currentText(), Qt::MatchExactly);
    m_band->setCurrentIndex(index);
    m_settings.setIndex(setting::ClusterBand, m_station, index);
    page()->showAddress(services::address(m_settings, Service::Cluster, cluster::path(index)));
}

} // namespace zuz
