// The installations library in the console, over real SQLite files: the
// console archiving by itself on the simulated panel, the "Instalaciones"
// window, and the "Biblioteca…" dialog. What the library stores and finds is
// its own tests' (tests/sites); here, that the console uses it.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include "acciones/banco_acciones.h"
#include "biblioteca_ejemplo.h"
#include "core/link/textos.h"
#include "core/simulator/demo.h"
#include "gui/comparacion/ventana_diferencias.h"
#include "gui/instalaciones/archivador_consola.h"
#include "gui/instalaciones/dialogo_biblioteca.h"
#include "gui/instalaciones/ventana_instalaciones.h"

using namespace orda;
using namespace orda::gui;

namespace {
constexpr int kFila = config::Tabla::kPrimeraFila;  // input 1
}

class PruebaInstalaciones : public QObject {
  Q_OBJECT

 private slots:
  // A panel with no site is told in panel 2 and offered in the window, which
  // makes its site; then a read and the history retrieval that follows it go
  // to that site, a programming run too. Versions open in the console and
  // compare from the versions tab; the window searches, pages and exports. An
  // unreachable library is told in panel 2 and the console goes on.
  void archivarAbrirYCompararVersiones() {
    ConsolaComandos c;
    sites::Destino d;
    d.ruta = c.carpeta.filePath("instalaciones.sqlite").toStdString();
    ArchivadorConsola archivador(*c.main, d);
    ponerInstalaciones(*c.main, c.dialogos, archivador);
    auto* w = c.main->findChild<VentanaInstalaciones*>();
    c.accion("tbLeer")->trigger();
    c.esperar(30000);
    QTRY_COMPARE_WITH_TIMEOUT(c.panel2(), QStringLiteral("El panel 12345 no pertenece a ninguna instalación"), 10000);
    c.main->findChild<QAction*>("mnuInstalaciones")->trigger();
    w->boton("crearPanel")->click();
    w->campo(0)->setText("Casa");
    w->boton("guardar")->click();
    QTRY_COMPARE(w->lista()->count(), 1);
    QCOMPARE(w->lista()->item(0)->text(), QStringLiteral("Casa  (12345)"));
    QVERIFY(w->boton("crearPanel")->isHidden());
    c.accion("tbLeer")->trigger();
    c.esperar(30000);  // the configuration, then the history
    QTRY_VERIFY_WITH_TIMEOUT(c.panel2().contains("eventos nuevos de"), 10000);
    QVERIFY(c.main->windowTitle().endsWith(QStringLiteral(" - Instalación \"Casa\"")));

    // A read never brings the panel's password: it is typed before programming.
    const std::string leido = c.cfg().entradas.texto(kFila, config::colEntradas::kAlias);
    c.cfg().entradas.ponerTexto(kFila, config::colEntradas::kAlias, "PUERTA");
    c.cfg().globales.text[config::caja::kClave] = "1234";
    c.globales().recargar();
    c.dialogos.respuestas = {Respuesta::Si};
    c.accion("tbProgramar")->trigger();
    c.esperar(30000);
    QTRY_VERIFY_WITH_TIMEOUT(c.panel2().startsWith("Instalación \"Casa\": "), 10000);
    {
      sites::Biblioteca b(d);
      const std::int64_t sitio = b.buscarSitio(simulator::kSerialDemo)->id;
      const std::vector<sites::Version> v = b.versiones(sitio);
      QCOMPARE(v.size(), std::size_t{2});  // the read's, then the programming run's
      QCOMPARE(v[0].origen, sites::Origen::Programada);
      QCOMPARE(b.recuperaciones(sitio).size(), std::size_t{1});
    }
    c.main->findChild<QAction*>("mnuInstalaciones")->trigger();
    w->lista()->setCurrentRow(0);
    QTRY_COMPARE(w->versiones()->rowCount(), 2);
    auto elegir = [w](std::initializer_list<int> filas) {
      w->versiones()->clearSelection();
      for (int f : filas) w->versiones()->selectionModel()->select(
          w->versiones()->model()->index(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    elegir({1});  // the newest first: version 1, the read's
    w->boton("abrirVersion")->click();
    QTRY_COMPARE(c.cfg().entradas.texto(kFila, config::colEntradas::kAlias), leido);
    QVERIFY(c.panel2().startsWith(QStringLiteral("Instalación \"Casa\", versión 1 abierta")));

    auto diferencias = [&c] { return c.main->findChild<Diferencias*>(); };
    elegir({0, 1});
    w->boton("compararVersiones")->click();
    QTRY_VERIFY(diferencias() != nullptr && !diferencias()->lista().empty());
    QCOMPARE(diferencias()->lista()[0].antes, leido);
    elegir({0});  // version 2 against the tables, which hold version 1
    w->boton("compararVersiones")->click();
    QTRY_VERIFY(!diferencias()->lista().empty() && diferencias()->lista()[0].antes == "PUERTA");

    // Refused while the panel is being read: the tables stay.
    elegir({1});
    c.accion("tbLeer")->trigger();
    w->boton("abrirVersion")->click();
    QTRY_COMPARE(c.panel2(), QString::fromUtf8(link::textos::kOperacionEnCurso));
    QCOMPARE(c.cfg().entradas.texto(kFila, config::colEntradas::kAlias), leido);
    c.esperar(30000);
    QTRY_VERIFY_WITH_TIMEOUT(c.panel2().contains("eventos nuevos de"), 10000);  // archived before the switch

    // Search, a site's details, its events a page at a time, the CSV export of
    // every filtered event, and a refused save told to the user.
    {
      sites::Biblioteca b(d);
      b.crearSitio(ejemplo::sitio("Oficina"));
      b.fusionarHistorial(b.crearSitio(ejemplo::sitio("Depósito")), ejemplo::volcado(), {});
    }
    w->buscar()->setText("ÓSI");
    QTRY_COMPARE(w->lista()->item(0)->text(), QStringLiteral("Depósito"));
    QCOMPARE(w->lista()->count(), 1);
    w->lista()->setCurrentRow(0);
    QTRY_COMPARE(w->eventos()->rowCount(), VentanaInstalaciones::kFilasPorPagina);
    QCOMPARE(w->campo(0)->text(), QStringLiteral("Depósito"));
    QCOMPARE(w->paginaTexto()->text(), QStringLiteral("1 a 200 de 300"));
    QCOMPARE(w->eventos()->item(0, 2)->text(), QStringLiteral("05:00:00"));  // the newest first
    w->boton("siguiente")->click();
    QTRY_COMPARE(w->paginaTexto()->text(), QStringLiteral("201 a 300 de 300"));
    QCOMPARE(w->eventos()->rowCount(), 100);
    // The export holds every event the filter lets through, not the page.
    w->filtro(2)->setText("zona");
    w->boton("filtrar")->click();
    QTRY_COMPARE(w->paginaTexto()->text(), QStringLiteral("1 a 100 de 100"));
    const QString csv = c.carpeta.filePath("eventos.csv");
    c.dialogos.archivos = {csv};
    w->boton("exportarCsv")->click();
    QTRY_VERIFY(QFile::exists(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    QCOMPARE(lineas.size(), 102);  // header, 100 rows, the end after the last CRLF
    QVERIFY(lineas[1].startsWith("1,01/03/25,05:00:00,Disparo por zona 1: "));
    w->boton("nueva")->click();
    w->campo(0)->setText("Oficina");
    w->boton("guardar")->click();
    QTRY_COMPARE(c.dialogos.mostrados.back().texto,
                 QStringLiteral("Ya existe una instalación llamada \"Oficina\"."));
    w->buscar()->clear();
    QTRY_COMPARE(w->lista()->count(), 3);

    QFile basura(c.carpeta.filePath("basura.sqlite"));
    QVERIFY(basura.open(QIODevice::WriteOnly));
    basura.write("no es una base");
    basura.close();
    d.ruta = basura.fileName().toStdString();
    archivador.cambiarDestino(d);
    c.accion("tbLeer")->trigger();
    c.esperar(30000);
    QTRY_VERIFY_WITH_TIMEOUT(c.panel2().startsWith("No se archivó: "), 10000);
    QVERIFY(c.panel2().contains("no es una base de datos SQLite"));
  }

  // "Biblioteca…": the library chosen is kept in the settings without its
  // password and comes after --db and ORDA_DB; a bad address is refused with
  // nothing kept.
  void laClaveNuncaQuedaEnLosAjustes() {
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath("orda.conf");
    QSettings ajustes(archivo, QSettings::IniFormat);
    DialogosGrabados dialogos;
    DialogoBiblioteca d(sites::destinoPorOmision(), dialogos);
    std::optional<sites::Destino> elegida;
    connect(&d, &DialogoBiblioteca::elegida, this, [&](const std::optional<sites::Destino>& x) {
      elegida = x;
      guardarDireccion(ajustes, x);
    });

    d.opcion(2)->setChecked(true);
    d.url()->setText("postgres://ana@servidor");  // no database
    d.accept();
    QCOMPARE(dialogos.mostrados.size(), std::size_t{1});
    QVERIFY(!elegida);

    // Typed in the address or in its own box, the password serves this session only.
    for (const auto& [url, clave] : {std::pair{"postgresql://ana:s3cr%2Ft0@servidor:5433/orda", ""},
                                     std::pair{"postgresql://ana@servidor:5433/orda", "s3cr/t0"}}) {
      d.url()->setText(url);
      d.clave()->setText(clave);
      d.accept();
      QVERIFY(elegida);
      QCOMPARE(elegida->clave, std::optional<std::string>("s3cr/t0"));
      QFile f(archivo);
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray guardado = f.readAll();
      QVERIFY(guardado.contains("ana@servidor:5433/orda"));
      QVERIFY2(!guardado.contains("s3cr"), guardado.constData());
    }

    // --db, then ORDA_DB, then the setting.
    qunsetenv(sites::kVariableEntorno);
    QCOMPARE(sites::destinoElegido(std::nullopt, direccionGuardada(ajustes)).destino->puerto, 5433);
    QCOMPARE(sites::destinoElegido("sqlite:/tmp/x", direccionGuardada(ajustes)).destino->ruta, "/tmp/x");
    qputenv(sites::kVariableEntorno, "sqlite:/tmp/y");
    QCOMPARE(sites::destinoElegido(std::nullopt, direccionGuardada(ajustes)).destino->ruta, "/tmp/y");
    qunsetenv(sites::kVariableEntorno);

    d.opcion(0)->setChecked(true);
    d.accept();
    QVERIFY(!elegida);
    QCOMPARE(sites::destinoElegido(std::nullopt, direccionGuardada(ajustes)).destino->ruta,
             sites::destinoPorOmision().ruta);
  }
};

QTEST_MAIN(PruebaInstalaciones)
#include "instalaciones_test.moc"
