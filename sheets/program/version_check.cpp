#include "sheets/program/version_check.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "model/encoding.h"
#include "model/version.h"

namespace tolvane {

namespace {

using Klok = std::chrono::steady_clock;

struct TAdres {
    std::string host, poort = "443", pad = "/";
};

bool Ontleed(const std::string& adres, TAdres& a) {
    const std::string schema = "https://";
    if (adres.size() <= schema.size()) return false;
    const std::string begin = KleineLettersAscii(adres.substr(0, schema.size()));
    if (begin != schema) return false;
    std::string rest = adres.substr(schema.size());
    const auto slash = rest.find('/');
    std::string hostdeel = rest.substr(0, slash);
    if (slash != std::string::npos) a.pad = rest.substr(slash);
    if (const auto dp = hostdeel.rfind(':'); dp != std::string::npos) {
        a.poort = hostdeel.substr(dp + 1);
        hostdeel.resize(dp);
        if (a.poort.empty() || a.poort.find_first_not_of("0123456789") != std::string::npos) return false;
    }
    if (hostdeel.empty() || hostdeel.find_first_of("@ \t\r\n") != std::string::npos) return false;
    if (a.pad.find_first_of(" \t\r\n") != std::string::npos) return false;
    a.host = KleineLettersAscii(hostdeel);
    return true;
}

// Milliseconds left before the deadline, at least 0.
int Rest(Klok::time_point eind) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(eind - Klok::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

bool Wacht(int fd, short wat, Klok::time_point eind) {
    pollfd p{fd, wat, 0};
    for (;;) {
        const int r = poll(&p, 1, Rest(eind));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

struct TSluit {
    int fd = -1;
    SSL_CTX* ctx = nullptr;
    SSL* ssl = nullptr;
    ~TSluit() {
        if (ssl) SSL_free(ssl);
        if (ctx) SSL_CTX_free(ctx);
        if (fd >= 0) close(fd);
    }
};

std::string SslFout() {
    const unsigned long e = ERR_get_error();
    if (!e) return "onbekende TLS-fout";
    char tekst[256];
    ERR_error_string_n(e, tekst, sizeof tekst);
    return tekst;
}

int Verbind(const TAdres& a, Klok::time_point eind, std::string& fout) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* lijst = nullptr;
    if (const int r = getaddrinfo(a.host.c_str(), a.poort.c_str(), &hints, &lijst); r != 0) {
        fout = "host " + a.host + " niet gevonden: " + gai_strerror(r);
        return -1;
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> vrij(lijst, freeaddrinfo);
    fout = "geen verbinding met " + a.host;
    for (addrinfo* p = lijst; p; p = p->ai_next) {
        const int fd = socket(p->ai_family, p->ai_socktype | SOCK_CLOEXEC, p->ai_protocol);
        if (fd < 0) continue;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        if (connect(fd, p->ai_addr, p->ai_addrlen) == 0) return fd;
        if (errno == EINPROGRESS && Wacht(fd, POLLOUT, eind)) {
            int err = 0;
            socklen_t len = sizeof err;
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) return fd;
            fout = "geen verbinding met " + a.host + ": " + std::strerror(err);
        } else if (Rest(eind) == 0) {
            fout = "geen antwoord van " + a.host + " binnen de tijd";
        } else {
            fout = "geen verbinding met " + a.host + ": " + std::strerror(errno);
        }
        close(fd);
    }
    return -1;
}

// Runs one TLS step until it is done, waiting on the socket as it asks; false on failure or
// when the time is up.
template <class Stap>
int Herhaal(SSL* ssl, int fd, Klok::time_point eind, Stap stap, bool& tijdOp) {
    for (;;) {
        const int r = stap();
        if (r > 0) return r;
        const int e = SSL_get_error(ssl, r);
        short wat = 0;
        if (e == SSL_ERROR_WANT_READ) wat = POLLIN;
        else if (e == SSL_ERROR_WANT_WRITE) wat = POLLOUT;
        else return r;
        if (!Wacht(fd, wat, eind)) {
            tijdOp = true;
            return -1;
        }
    }
}

}  // namespace

std::string HttpsHost(const std::string& adres) {
    TAdres a;
    return Ontleed(adres, a) ? a.host : std::string();
}

THttpsAntwoord HaalHttps(const std::string& adres, int seconden, const std::string& caBestand) {
    THttpsAntwoord antwoord;
    TAdres a;
    if (!Ontleed(adres, a)) {
        antwoord.Fout = "geen https-adres: " + adres;
        return antwoord;
    }
    const auto eind = Klok::now() + std::chrono::seconds(seconden);
    TSluit h;
    h.fd = Verbind(a, eind, antwoord.Fout);
    if (h.fd < 0) return antwoord;

    ERR_clear_error();
    h.ctx = SSL_CTX_new(TLS_client_method());
    if (!h.ctx) return antwoord.Fout = SslFout(), antwoord;
    SSL_CTX_set_min_proto_version(h.ctx, TLS1_2_VERSION);
    SSL_CTX_set_verify(h.ctx, SSL_VERIFY_PEER, nullptr);
    const int geladen = caBestand.empty() ? SSL_CTX_set_default_verify_paths(h.ctx)
                                          : SSL_CTX_load_verify_locations(h.ctx, caBestand.c_str(), nullptr);
    if (geladen != 1) return antwoord.Fout = "certificaten niet geladen: " + SslFout(), antwoord;
    h.ssl = SSL_new(h.ctx);
    if (!h.ssl) return antwoord.Fout = SslFout(), antwoord;
    // The certificate must name the host asked for.
    SSL_set_hostflags(h.ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    if (SSL_set1_host(h.ssl, a.host.c_str()) != 1) return antwoord.Fout = SslFout(), antwoord;
    SSL_set_tlsext_host_name(h.ssl, a.host.c_str());
    SSL_set_fd(h.ssl, h.fd);

    bool tijdOp = false;
    if (Herhaal(h.ssl, h.fd, eind, [&] { return SSL_connect(h.ssl); }, tijdOp) <= 0) {
        if (tijdOp) {
            antwoord.Fout = "geen antwoord van " + a.host + " binnen de tijd";
        } else if (const long v = SSL_get_verify_result(h.ssl); v != X509_V_OK) {
            antwoord.Fout = std::string("certificaat geweigerd: ") + X509_verify_cert_error_string(v);
        } else {
            antwoord.Fout = "TLS-verbinding mislukt: " + SslFout();
        }
        return antwoord;
    }

    const std::string verzoek = "GET " + a.pad + " HTTP/1.0\r\nHost: " + a.host + "\r\nUser-Agent: Tolvane/" +
                                TOLVANE_VERSIE + "\r\nConnection: close\r\n\r\n";
    std::size_t verstuurd = 0;
    while (verstuurd < verzoek.size()) {
        const int n = Herhaal(h.ssl, h.fd, eind, [&] {
            return SSL_write(h.ssl, verzoek.data() + verstuurd, static_cast<int>(verzoek.size() - verstuurd));
        }, tijdOp);
        if (n <= 0) return antwoord.Fout = tijdOp ? "geen antwoord binnen de tijd" : "verzoek niet verstuurd", antwoord;
        verstuurd += static_cast<std::size_t>(n);
    }

    constexpr std::size_t grens = 64 * 1024;
    std::string ontvangen;
    char buffer[4096];
    for (;;) {
        const int n = Herhaal(h.ssl, h.fd, eind, [&] { return SSL_read(h.ssl, buffer, sizeof buffer); }, tijdOp);
        if (n > 0) {
            ontvangen.append(buffer, static_cast<std::size_t>(n));
            if (ontvangen.size() > grens + 8192) break;
            continue;
        }
        if (tijdOp) return antwoord.Fout = "geen volledig antwoord binnen de tijd", antwoord;
        break;  // the server closed the connection: the answer is complete
    }

    const auto kopEinde = ontvangen.find("\r\n\r\n");
    if (ontvangen.rfind("HTTP/", 0) != 0 || kopEinde == std::string::npos) {
        antwoord.Fout = "geen geldig HTTP-antwoord";
        return antwoord;
    }
    const auto spatie = ontvangen.find(' ');
    if (spatie != std::string::npos && spatie + 4 <= kopEinde)
        antwoord.Status = std::atoi(ontvangen.substr(spatie + 1, 3).c_str());
    if (antwoord.Status != 200) {
        antwoord.Fout = "HTTP-status " + std::to_string(antwoord.Status);
        return antwoord;
    }
    antwoord.Inhoud = ontvangen.substr(kopEinde + 4, grens);
    antwoord.Gelukt = true;
    return antwoord;
}

}  // namespace tolvane
