#pragma once
// The windows of lokatio in their start order, each created hidden except the main window, and
// plugged together: the cost panel, guest exchange, contact card, company data, definitions, cash
// documents, run history, notepad, envelopes, administrator tools. The main window is made before its
// first painting; the company data and the notepad right after it; the others at their first need.
#include "browser/silnik_listy.h"
#include "common/okna/blad_pliku.h"
#include "common/okna/firma_f.h"
#include "common/okna/notatnik.h"
#include "common/okna/po_pierwszym_malowaniu.h"
#include "common/okna/wizytowka.h"
#include "common/sesja.h"
#include "lokatio/okna/baza.h"
#include "lokatio/okna/definicje.h"
#include "lokatio/okna/historia.h"
#include "lokatio/okna/koperta.h"
#include "lokatio/okna/narzedzia.h"
#include "lokatio/okna/wkp.h"

#include <functional>
#include <memory>
#include <optional>

// A window made at its first need: created, started (its FormCreate) and plugged in by `utworz`, before
// whoever asked shows it. A small house's start then pays only for the windows it opens.
template <class T> class OknoNaZadanie {
public:
    explicit OknoNaZadanie(std::function<std::unique_ptr<T>()> utworz) : m_utworz(std::move(utworz)) {}
    T &operator()()
    {
        if (!m_okno)
            m_okno = m_utworz();
        return *m_okno;
    }
    bool utworzone() const { return m_okno != nullptr; }

private:
    std::function<std::unique_ptr<T>()> m_utworz;
    std::unique_ptr<T> m_okno;
};

// The windows after the main one, in their start order. Each resolves its data root when it is made.
// The company data and the notepad are made with the rest of the start (the start lays down the company
// file and checks the network data root through them); the others are made at their first need.
struct PozostaleOkna {
    PozostaleOkna(Sesja &sesja, Tbaza_f &baza);

    OknoNaZadanie<Tform3> wizytowka;
    Tfirma_f firma;
    OknoNaZadanie<Tdefinicje_f> definicje;
    OknoNaZadanie<Tkp_f> kp;
    OknoNaZadanie<Thisto_f> historia;
    Tlogowania_f notatnik;
    OknoNaZadanie<Tkoperta_f> koperta;
    OknoNaZadanie<Tnarzedzia_f> narzedzia;
};

class OknaLokatio : public QObject {
public:
    // When the windows after the main one are made, and the list file of the first list written (it
    // was built without it): at once, or once the main window has been painted for the first time, so
    // that it is seen sooner. That is done then before anything else the program does: before the
    // first key, click or close that reaches it, if that comes first.
    enum class Pozostale { Zaraz, PoPierwszymMalowaniu };

    // `lista`: the main window's first list, begun before the windows (listaStartowa), or none.
    explicit OknaLokatio(std::unique_ptr<ListaZawczasu> lista = nullptr, Pozostale kiedy = Pozostale::Zaraz);
    ~OknaLokatio() override;
    // False when the network data root cannot be reached: the program ends without showing a window.
    bool gotowe() const { return m_gotowe; }
    // The windows after the main one (the rest of the start is done first, if it has not been).
    PozostaleOkna &pozostale();

    Sesja sesja; // the program's roots and print font, for every window
    Tbaza_f baza;

private:
    // The windows after the main one, made and plugged in, and the first list's file written.
    void dokonczStart();

    std::unique_ptr<PozostaleOkna> m_pozostale;
    std::optional<PoPierwszymMalowaniu> m_poMalowaniu;
    // A damaged or missing settings folder is told in one message once every window has started.
    std::optional<ZebraneBledyPliku> m_zebrane;
    bool m_gotowe = false;
};
