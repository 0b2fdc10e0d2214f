#pragma once
// One HTTPS GET, for the online version check: the server's certificate is checked against the
// system's trusted authorities (or a given file of them) and must name the host asked for; TLS
// 1.2 at least; the whole exchange ends after a time limit. Runs on any thread: it touches no
// window, so the window can wait for it without freezing.

#include <string>

namespace tolvane {

struct THttpsAntwoord {
    bool Gelukt = false;
    int Status = 0;       // the HTTP status, 0 when none came
    std::string Inhoud;   // the body of a 200 answer
    std::string Fout;     // why it failed
};

// `adres` must be "https://host[:port][/path]"; anything else fails without a connection. At
// most 64 KB of body is kept. `caBestand` (PEM) replaces the system's authorities, for tests.
THttpsAntwoord HaalHttps(const std::string& adres, int seconden, const std::string& caBestand = "");

// The host of an "https://" address in lower case, empty for any other address.
std::string HttpsHost(const std::string& adres);

}  // namespace tolvane
