#pragma once

// How HarfBuzz sets a text in a face, to hold printed text against.

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

#include <hb-ot.h>
#include <hb.h>

namespace testing_support
{

// The width of a text of one face as HarfBuzz shapes it in the face the font draws in, at the
// font's pixel size: with the face's kerning and other positioning, without its ligatures.
inline double ladottuLeveys(const QFont &fontti, const QString &teksti)
{
    QRawFont raaka = QRawFont::fromFont(fontti);
    hb_face_t *kasvot = hb_face_create_for_tables(
        [](hb_face_t *, hb_tag_t tunnus, void *data) -> hb_blob_t * {
            const char nimi[] = {char(tunnus >> 24), char(tunnus >> 16), char(tunnus >> 8), char(tunnus), 0};
            auto *taulu = new QByteArray(static_cast<const QRawFont *>(data)->fontTable(nimi));
            return hb_blob_create(taulu->constData(), uint(taulu->size()), HB_MEMORY_MODE_READONLY, taulu, [](void *t) {
                delete static_cast<QByteArray *>(t);
            });
        },
        &raaka,
        nullptr);
    hb_font_t *kirjasin = hb_font_create(kasvot);
    const int yksikot = int(hb_face_get_upem(kasvot));
    hb_font_set_scale(kirjasin, yksikot, yksikot);
    hb_buffer_t *puskuri = hb_buffer_create();
    hb_buffer_add_utf16(puskuri, reinterpret_cast<const uint16_t *>(teksti.utf16()), int(teksti.size()), 0, int(teksti.size()));
    hb_buffer_guess_segment_properties(puskuri);
    hb_feature_t piirteet[4];
    int i = 0;
    for (const char *pois : {"-liga", "-clig", "-dlig", "-hlig"}) {
        hb_feature_from_string(pois, -1, &piirteet[i++]);
    }
    hb_shape(kirjasin, puskuri, piirteet, 4);
    unsigned int maara = 0;
    const hb_glyph_position_t *paikat = hb_buffer_get_glyph_positions(puskuri, &maara);
    double leveys = 0;
    for (unsigned int g = 0; g < maara; ++g) {
        leveys += paikat[g].x_advance;
    }
    hb_buffer_destroy(puskuri);
    hb_font_destroy(kirjasin);
    hb_face_destroy(kasvot);
    return leveys * raaka.pixelSize() / yksikot;
}

} // namespace testing_support
