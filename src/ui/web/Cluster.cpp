/*
 * Web window that shows cluster spots for one band. The constructor puts a row above the page with
 * a caption, an editable band combo box filled from cluster::Bands, a show button and a note. It
 * then restores the band index stored for this station and shows that band's page at once.
 * Afficher_Cluster runs at construction and on each click. It matches the combo's text against the
 * list, stores the index under the station's callsign, and loads the address that
 * services::address builds from the settings and cluster::path of that index.
 */
#include "ui/web/Cluster.h"

#include "core/texts/Texts.h"
#include "core/web/ClusterBands.h"
#include "core/web/ServiceAddresses.h"
#include "platform/TextCodec.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/NamedControls.h"
#include "ui/web/WebPage.h"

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
    auto* row = new QHBoxLayout;
    m_qrg = named(new QLabel(this), "Label3");
    m_band = named(new QComboBox(this), "Bande_CL");
    // The band can be typed as well as picked. NoInsert keeps typed text out of the list, so the
    // entries stay those of cluster::Bands.
    m_band->setEditable(true);
    m_band->setInsertPolicy(QComboBox::NoInsert);
    for (const auto& band : cluster::Bands)
        m_band->addItem(codec::fromUtf8(band.label));
    // The buddy gives the combo box the caption's accessible name when retranslate calls
    // nameAfterBuddies.
    m_qrg->setBuddy(m_band);
    m_show = named(new QPushButton(this), "Afficher");
    m_note = named(new QLabel(this), "Label1");
    row->addWidget(m_qrg);
    row->addWidget(m_band);
    row->addWidget(m_show);
    row->addStretch();
    row->addWidget(m_note);
    m_frameLayout->addLayout(row);
    // Captions are set before finishLayout sizes and centres the window.
    retranslate();
    finishLayout();

    // The index stored for this station is restored before the first page is shown, so the window
    // opens on the band that was last shown.
    m_band->setCurrentIndex(m_settings.index(setting::ClusterBand, m_station));
    connect(m_show, &QPushButton::clicked, this, &Cluster::Afficher_Cluster);
    Afficher_Cluster();
}

void Cluster::retranslate()
{
    const auto caption = [this](TextId id) {
        return codec::fromUtf8(text(id, m_language));
    };
    setWindowTitle(caption(TextId::Cluster_Title));
    m_title->setText(caption(TextId::Cluster_Label2));
    m_qrg->setText(caption(TextId::Cluster_Label3));
    m_show->setText(caption(TextId::Cluster_Afficher));
    m_note->setText(caption(TextId::Cluster_Label1));
    accessible::nameAfterBuddies(this);
}

void Cluster::Afficher_Cluster()
{
    // Typed text that is no entry of the list leaves no entry selected.
    const int index = m_band->findText(m_band->currentText(), Qt::MatchExactly);
    // A text with no exact match gives -1. That index is applied to the combo box, stored, and
    // passed to cluster::path as it is.
    m_band->setCurrentIndex(index);
    m_settings.setIndex(setting::ClusterBand, m_station, index);
    // The page reports an address it cannot load, or a missing address, inside the view.
    page()->showAddress(services::address(m_settings, Service::Cluster, cluster::path(index)));
}

} // namespace zuz
