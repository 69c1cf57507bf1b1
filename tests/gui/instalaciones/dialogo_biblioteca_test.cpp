// "Biblioteca…": the library chosen in the dialog is kept in the settings
// without its password, comes after --db and ORDA_DB, and a bad address is
// refused with nothing kept.
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "dialogos_grabados.h"
#include "gui/instalaciones/dialogo_biblioteca.h"

using namespace orda;
using namespace orda::gui;

class PruebaDialogoBiblioteca : public QObject {
  Q_OBJECT

 private slots:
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

QTEST_MAIN(PruebaDialogoBiblioteca)
#include "dialogo_biblioteca_test.moc"
