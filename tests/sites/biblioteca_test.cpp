// The installations library on each engine, several processes merging at
// once, and the window's worker thread.
#include <sys/stat.h>

#include <latch>
#include <numeric>
#include <thread>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/config/tablas.h"
#include "motores.h"
#include "sites/esquema.h"
#include "sites/trabajador.h"

namespace orda::sites::pruebas {
namespace {

TEST_P(EnCadaMotor, SitiosConTextosDificilesUnicosYHalladosPorIdNombreOSerie) {
  const std::vector<std::string> textos = {
      "Comillas ' \" y ''; DROP TABLE sitios; --",
      "100% _seguro_",
      "C:\\panel\\n\\0 \\' barra",
      "Ñandú Größe 東京 Ωμέγα 🚨",
      std::string(10000, 'x') + "fin",
  };
  auto b = abrir();
  std::vector<std::int64_t> ids;
  for (const std::string& t : textos) {
    Sitio s;
    s.nombre = t;
    s.direccion = t;
    s.notas = t;
    ids.push_back(b->crearSitio(s));
  }
  // A part of a name finds that site only: no pattern characters.
  const std::vector<std::pair<std::string, std::size_t>> busquedas = {
      {"' \"", 0}, {"%", 1}, {"_seguro_", 1}, {"\\n\\0", 2}, {"東京", 3}, {"ñANDÚ GRÖ", 3}, {"xfin", 4}};
  for (const auto& [parte, indice] : busquedas) {
    SCOPED_TRACE(parte);
    const std::vector<Sitio> hallados = b->buscarSitios(parte);
    ASSERT_EQ(hallados.size(), 1u);
    EXPECT_EQ(hallados.front().id, ids[indice]);
    EXPECT_EQ(hallados.front().nombre, textos[indice]);
    EXPECT_EQ(hallados.front().notas, textos[indice]);
  }
  EXPECT_EQ(b->buscarSitios("").size(), textos.size());

  // Names and serials are unique; a site is found by id, name or serial.
  const std::int64_t a = b->crearSitio({.nombre = "Casa", .serie = "12345"});
  const std::int64_t c = b->crearSitio({.nombre = "Oficina"});
  b->crearSitio({.nombre = "Depósito", .serie = ""});  // any number of sites lack a serial
  EXPECT_THROW(b->crearSitio({.nombre = "Casa"}), Error);
  EXPECT_THROW(b->crearSitio({.nombre = "Otra", .serie = "12345"}), Error);
  Sitio cambiado = *b->sitio(c);
  cambiado.serie = "12345";
  EXPECT_THROW(b->modificarSitio(cambiado), Error);
  cambiado.serie = "777";
  cambiado.nombre = "Oficina central";
  b->modificarSitio(cambiado);
  EXPECT_EQ(b->buscarSitio("Oficina central")->serie, "777");
  EXPECT_EQ(b->buscarSitio("12345")->id, a);
  EXPECT_EQ(b->buscarSitio(std::to_string(c))->id, c);
  EXPECT_FALSE(b->buscarSitio("Oficina"));
}

TEST_P(EnCadaMotor, VersionesSinRepetirYRecuperacionesSoloConLoNuevo) {
  auto b = abrir();
  b->ponerUsuario("tecnico");
  const std::int64_t s = b->crearSitio({.nombre = "Casa"});
  imagen::ImagenMemoria uno{}, dos{};
  uno.fill(0x11);
  dos.fill(0x22);
  dos.back() = 0;
  const Archivada a = b->archivarVersion(s, uno, Origen::Leida, "primera");
  EXPECT_TRUE(a.nueva);
  EXPECT_EQ(b->archivarVersion(s, uno, Origen::Programada).version, a.version);
  EXPECT_TRUE(b->archivarVersion(s, dos, Origen::Archivo).nueva);
  EXPECT_TRUE(b->archivarVersion(s, uno, Origen::Importada).nueva);  // not in a row any more
  const std::vector<Version> v = b->versiones(s);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].origen, Origen::Leida);
  EXPECT_EQ(v[2].nota, "primera");
  EXPECT_EQ(v[2].usuario, "tecnico");
  EXPECT_EQ(v[1].origen, Origen::Archivo);
  EXPECT_EQ(v[2].sha256, "754b89723512c287593931bb1d7fcc5eb43a4cdeb5d03209929ba47cf91b56a5");
  EXPECT_EQ(b->imagenVersion(s, v[1].id), dos);
  EXPECT_FALSE(b->imagenVersion(s + 1, v[1].id));
  EXPECT_THROW(b->archivarVersion(s + 100, uno, Origen::Leida), Error);

  // A retrieval merged again adds nothing; the next one only what is new.
  const std::int64_t otro = b->crearSitio({.nombre = "Otra"});
  const Recuperacion r1 = b->fusionarHistorial(s, volcado(300), config::Configuracion{});
  EXPECT_EQ(r1.registros, 300);
  EXPECT_EQ(r1.nuevos, 300);
  EXPECT_EQ(b->fusionarHistorial(s, volcado(300), config::Configuracion{}).nuevos, 0);
  // The panel's memory moved on: 200 old records and 207 new ones.
  const Recuperacion r3 = b->fusionarHistorial(s, volcado(407, 100), config::Configuracion{});
  EXPECT_EQ(r3.registros, 407);
  EXPECT_EQ(r3.nuevos, 207);
  // The same records at another site are that site's.
  EXPECT_EQ(b->fusionarHistorial(otro, volcado(10), config::Configuracion{}).nuevos, 10);
  EXPECT_EQ(b->contarEventos(s, {}), 507);
  const std::vector<Recuperacion> rs = b->recuperaciones(s);
  ASSERT_EQ(rs.size(), 3u);
  EXPECT_EQ(rs[0].nuevos, 207);
  EXPECT_EQ(rs[1].nuevos, 0);
  // A record keeps the retrieval it first came from.
  const std::vector<Evento> ultimo = b->eventos(s, {.limite = 1});
  ASSERT_EQ(ultimo.size(), 1u);
  EXPECT_EQ(ultimo[0].recuperacion, rs[0].id);
  EXPECT_EQ(b->eventos(s, {.limite = 1, .salto = 506})[0].recuperacion, r1.id);
  EXPECT_THROW(b->fusionarHistorial(otro + 1, volcado(1), config::Configuracion{}), Error);

  // Removing a site takes its versions and events with it.
  b->eliminarSitio(s);
  EXPECT_FALSE(b->sitio(s));
  EXPECT_TRUE(b->versiones(s).empty());
  EXPECT_EQ(b->contarEventos(s, {}), 0);
  EXPECT_EQ(b->contarEventos(otro, {}), 10);
  EXPECT_THROW(b->eliminarSitio(s), Error);
}

TEST_P(EnCadaMotor, EventosFiltradosYBibliotecaDeUnProgramaMasNuevoSoloParaConsultar) {
  auto b = abrir();
  const std::int64_t s = b->crearSitio({.nombre = "Casa"});
  // Minutes 1..20 of one day and 23:51 to 00:10 across midnight, merged
  // newest first; the zone triggers (every third) name input 1's alias.
  config::Configuracion alias;
  alias.entradas.ponerTexto(config::Tabla::kPrimeraFila, config::colEntradas::kAlias, "pórtico");
  for (int primero : {1430, 0}) b->fusionarHistorial(s, volcado(20, primero), alias);
  struct Caso {
    FiltroEventos filtro;
    std::int64_t cuantos;
    std::string primero;  // "dd/mm/aa hh:mm:ss" of the first row
  };
  const std::vector<Caso> casos = {
      {{}, 40, "02/03/25 00:10:00"},
      {{.hasta = Fecha{2025, 3, 1}}, 29, "01/03/25 23:59:00"},
      {{.desde = Fecha{2025, 3, 2}}, 11, "02/03/25 00:10:00"},
      {{.desde = Fecha{2025, 3, 3}}, 0, ""},
      {{.codigo = 10}, 13, "02/03/25 00:09:00"},
      {{.codigo = 5}, 0, ""},
      {{.texto = "pórtico", .codigo = 10, .limite = 2, .salto = 1}, 13, "02/03/25 00:06:00"},
      {{.hasta = Fecha{2025, 3, 1}, .texto = "ARMADO POR SMS"}, 20, "01/03/25 23:59:00"},
      {{.texto = "%"}, 0, ""},
  };
  for (const Caso& c : casos) {
    const std::vector<Evento> filas = b->eventos(s, c.filtro);
    EXPECT_EQ(b->contarEventos(s, c.filtro), c.cuantos);
    if (c.cuantos == 0) {
      EXPECT_TRUE(filas.empty());
      continue;
    }
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(history::fechaRegistro(filas[0].registro) + " " + history::horaRegistro(filas[0].registro), c.primero);
  }
  EXPECT_EQ(b->eventos(s, {}).back().descripcion, "Sistema armado por SMS");

  // A library of a newer program opens to be looked at and is never changed.
  b->conexion().ejecutar("UPDATE esquema SET version = ?", {kVersionEsquema + 1});
  b.reset();
  auto huella = [&] {
    if (GetParam() != Motor::Sqlite) return QByteArray();
    QFile f(QString::fromStdString(destino_.ruta));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  };
  const QByteArray antes = huella();
  b = abrir();
  EXPECT_TRUE(b->soloLectura());
  EXPECT_NE(b->aviso().find("solo para consultar"), std::string::npos);
  EXPECT_EQ(b->contarEventos(s, {}), 40);
  EXPECT_THROW(b->crearSitio({.nombre = "Otra"}), Error);
  EXPECT_THROW(b->fusionarHistorial(s, volcado(3), config::Configuracion{}), Error);
  EXPECT_THROW(b->conexion().ejecutar("DELETE FROM eventos"), Error);  // not even a statement of its own
  EXPECT_EQ(versionEsquema(b->conexion()), kVersionEsquema + 1);
  b.reset();
  EXPECT_EQ(huella(), antes);
}

// Several connections merging the same retrieval into the same site at once,
// as consoles on several machines would: each record ends stored once, and
// the merges' "new" counts add up to what is stored.
TEST_P(EnCadaMotor, ConexionesQueFusionanElMismoVolcadoALaVezLoGuardanUnaVez) {
  const std::int64_t sitio = abrir()->crearSitio({.nombre = "Casa"});  // the tables exist before the race
  constexpr int kConexiones = 4;
  std::latch conectadas(kConexiones);
  std::vector<int> nuevos(kConexiones, 0);
  std::vector<std::string> errores(kConexiones);
  std::vector<std::thread> hilos;
  for (int i = 0; i < kConexiones; ++i) {
    hilos.emplace_back([&, i] {
      std::unique_ptr<Biblioteca> b;
      try {
        b = abrir();
      } catch (const std::exception& e) {
        errores[i] = e.what();
      }
      conectadas.arrive_and_wait();  // all of them connected before any starts to write
      try {
        if (b) nuevos[i] = b->fusionarHistorial(sitio, volcado(407), {}).nuevos;
      } catch (const std::exception& e) {
        errores[i] = e.what();
      }
    });
  }
  for (std::thread& h : hilos) h.join();
  EXPECT_EQ(errores, std::vector<std::string>(kConexiones));
  auto b = abrir();
  EXPECT_EQ(b->contarEventos(sitio, {}), 407);
  EXPECT_EQ(std::accumulate(nuevos.begin(), nuevos.end(), 0), 407);
  EXPECT_EQ(b->recuperaciones(sitio).size(), static_cast<std::size_t>(kConexiones));
}

INSTANTIATE_TEST_SUITE_P(Motores, EnCadaMotor, ::testing::Values(Motor::Sqlite, Motor::Postgres), nombreMotor);

TEST(Destino, DireccionesDeLaBiblioteca) {
  struct Caso {
    std::string url;
    std::string descripcion;  // empty: refused
  };
  const std::vector<Caso> casos = {
      {"sqlite:/tmp/a b.sqlite", "sqlite:/tmp/a b.sqlite"},
      {"postgresql://ana:s3cr%40to@db.local:6543/orda", "postgresql://ana@db.local:6543/orda"},
      {"postgres://ana@db.local/orda", "postgresql://ana@db.local:5432/orda"},
      {"postgresql://ana@%2Frun%2Fpostgresql:5433/orda", "postgresql://ana@%2Frun%2Fpostgresql:5433/orda"},
      {"postgresql://ana:secreto@db.local:99999/orda", ""},
      {"postgresql://ana:secreto@db.local/", ""},
      {"postgresql://db.local/orda", ""},
      {"sqlite:", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.url);
    const DestinoLeido d = leerDestino(c.url);
    if (c.descripcion.empty()) {
      EXPECT_FALSE(d.destino);
      EXPECT_EQ(d.error.find("secreto"), std::string::npos) << d.error;
      continue;
    }
    ASSERT_TRUE(d.destino) << d.error;
    EXPECT_EQ(d.destino->descripcion(), c.descripcion);
  }
}

// The window's access to the library: work on another thread, answers on
// the caller's, in the order asked; a library that cannot be opened fails
// each request with its reason, is left as it was and is tried again by the
// next; another library takes over from the next request.
TEST(TrabajadorBiblioteca, OtroHiloRespuestasEnOrdenReintentoYCambioDeBiblioteca) {
  QTemporaryDir carpeta;
  Destino destino;
  destino.ruta = carpeta.filePath("instalaciones.sqlite").toStdString();
  QFile f(QString::fromStdString(destino.ruta));
  const QByteArray ajeno("SQLite format 2\0", 16);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ajeno);
  f.close();
  Trabajador t(destino);
  bool abierta = false;
  QObject::connect(&t, &Trabajador::abierta, [&](bool soloLectura, const QString&) { abierta = !soloLectura; });
  QThread* propio = QThread::currentThread();
  std::vector<std::string> respuestas;
  const auto fallo = [&](const std::string& m) { respuestas.push_back(m); };
  auto contar = [&] {
    t.pedir<std::size_t>([](Biblioteca& b) { return b.buscarSitios("").size(); },
                         [&](std::size_t n) { respuestas.push_back(std::to_string(n) + " sitios"); }, fallo);
  };
  auto crear = [&](const char* nombre) {
    t.pedir<std::int64_t>(
        [&, nombre](Biblioteca& b) {
          EXPECT_NE(QThread::currentThread(), propio);
          return b.crearSitio({.nombre = nombre});
        },
        [&, nombre](std::int64_t id) {
          EXPECT_EQ(QThread::currentThread(), propio);
          respuestas.push_back(std::string(nombre) + " " + std::to_string(id));
        },
        fallo);
  };
  contar();
  contar();
  QTest::qWaitFor([&] { return respuestas.size() == 2; }, 10000);
  ASSERT_EQ(respuestas.size(), 2u);
  EXPECT_NE(respuestas[1].find("no es una base de datos SQLite"), std::string::npos) << respuestas[1];
  EXPECT_FALSE(abierta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), ajeno);
  ASSERT_TRUE(f.remove());
  for (const char* nombre : {"Casa", "Oficina", "Casa"}) crear(nombre);
  QTest::qWaitFor([&] { return respuestas.size() == 5; }, 10000);
  EXPECT_EQ(respuestas, (std::vector<std::string>{respuestas[0], respuestas[1], "Casa 1", "Oficina 2",
                                                  "Ya existe una instalación llamada \"Casa\"."}));
  EXPECT_TRUE(abierta);

  // A new file, its folders made as needed: its owner's only, in WAL mode.
  Destino otra = destino;
  otra.ruta += ".d/sub/otra.sqlite";
  Biblioteca(otra).crearSitio({.nombre = "Casa"});
  t.cambiarDestino(otra);
  contar();
  QTest::qWaitFor([&] { return respuestas.size() == 6; }, 10000);
  ASSERT_EQ(respuestas.size(), 6u);
  EXPECT_EQ(respuestas[5], "1 sitios");
  struct stat st {};
  ASSERT_EQ(::stat(otra.ruta.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  Biblioteca b(otra);
  EXPECT_EQ(b.conexion().valor("PRAGMA journal_mode").toString(), "wal");
  EXPECT_EQ(b.conexion().valor("PRAGMA foreign_keys").toInt(), 1);
}

}  // namespace
}  // namespace orda::sites::pruebas
