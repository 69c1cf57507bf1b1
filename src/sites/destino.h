#pragma once
// Where the installations library lives: a SQLite file or a PostgreSQL
// database, written as a URL on the command line, in ORDA_DB or in the
// console's settings.
#include <optional>
#include <string>

namespace orda::sites {

enum class Motor { Sqlite, Postgres };

struct Destino {
  Motor motor = Motor::Sqlite;
  std::string ruta;  // SQLite: the file
  // PostgreSQL: host (or a socket folder), port, database and user; the
  // password only when the URL carried one (~/.pgpass is the better place).
  std::string host;
  int puerto = 5432;
  std::string nombre;
  std::string usuario;
  std::optional<std::string> clave;

  // The URL without its password: the only form that messages show.
  std::string descripcion() const;
};

inline constexpr const char* kVariableEntorno = "ORDA_DB";
inline constexpr const char* kArchivoPorOmision = "instalaciones.sqlite";

// "postgresql://USER[:PASSWORD]@HOST[:PORT]/NAME" (also "postgres://"; parts
// percent-encoded, so a socket folder is "%2Frun%2Fpostgresql") or
// "sqlite:PATH". The message names what is wrong and never the password.
struct DestinoLeido {
  std::optional<Destino> destino;
  std::string error;
};
DestinoLeido leerDestino(const std::string& url);

// The SQLite file in the console's application data folder.
Destino destinoPorOmision();

// --db when given, else ORDA_DB when set, else the console's setting when
// kept, else the default file.
DestinoLeido destinoElegido(const std::optional<std::string>& opcion,
                            const std::optional<std::string>& ajuste = std::nullopt);

}  // namespace orda::sites
