// libFuzzer target: the bytes of a teacher's file are decoded as the programs read them (UTF-8
// with or without its mark, ASCII, or Windows-1252), and the fields of the decoded text are read
// in bounded pieces, as the projection reads interros.txt.
#include "projection/champs_libres.h"
#include "shell/platform/textfiles.h"

#include <QUtf8StringView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    const TextFiles::TeacherText lu = TextFiles::decodeTeacherFile(octets);
    // Each reading gives back exactly the bytes it was given; after the UTF-8 mark, only when the
    // rest is valid UTF-8 (the mark is trusted, and a wrong byte becomes a replacement character),
    // and a mark repeated just after it counts as one.
    switch (lu.encoding) {
    case TextFiles::TeacherEncoding::Utf8WithBom: {
        QByteArray reste = octets.mid(3);
        if (reste.startsWith("\xEF\xBB\xBF"))
            reste.remove(0, 3);
        if (QUtf8StringView(reste).isValidUtf8() && lu.text.toUtf8() != reste)
            std::abort();
        break;
    }
    case TextFiles::TeacherEncoding::Utf8:
        if (lu.text.toUtf8() != octets)
            std::abort();
        break;
    case TextFiles::TeacherEncoding::Ascii:
        if (lu.text.toLatin1() != octets)
            std::abort();
        break;
    case TextFiles::TeacherEncoding::Windows1252:
        if (lu.text != TextFiles::decode(octets))
            std::abort();
        break;
    }
    const TextFiles::MixedLines melange = TextFiles::mixedEncodingLines(octets);
    if ((melange.utf8 == 0) != (melange.windows1252 == 0))
        std::abort();
    LecteurChamps lecteur(lu.text);
    qsizetype champs = 0;
    while (const std::optional<QString> champ = lecteur.lire()) {
        if (champ->size() > TextFiles::kMaxFieldChars)
            std::abort();
        if (++champs > lu.text.size() + 1)
            std::abort();
    }
    if (!lecteur.epuise())
        std::abort();
    return 0;
}
