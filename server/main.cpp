// tovik-server: the local game server. Prints the port it listens on, alone on the
// first line of stdout, and stops cleanly on SIGTERM or SIGINT.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include "server/ajustes.hpp"
#include "server/consola.hpp"
#include "server/servidor.hpp"

int main(int argc, char** argv) {
  using namespace tovik::servidor;
  auto lectura = leerAjustes(argc, argv);
  if (!lectura.ajustes) {
    std::fprintf(
        stderr,
        "tovik-server: %s\nusage: tovik-server --port N --data DIR [--settings FILE] "
        "[--hash-cost interactive|minimum] [--threads N] [--busy-ms N] [--font FILE] [--fb-standin-user ID] [--tw-standin-user ID] [--tw-standin-friends N] "
        "[--api-user U --api-password P ...]\n",
        lectura.error.c_str());
    return 2;
  }

  // The signals are taken by one waiting thread, never by the serving threads.
  sigset_t senales;
  sigemptyset(&senales);
  sigaddset(&senales, SIGTERM);
  sigaddset(&senales, SIGINT);
  pthread_sigmask(SIG_BLOCK, &senales, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  try {
    Servidor servidor(*lectura.ajustes);
    auto puerto = servidor.escuchar();
    if (!puerto) {
      aviso("cannot listen on 127.0.0.1");
      return 1;
    }
    std::printf("%d\n", *puerto);
    std::fflush(stdout);
    info("listening on 127.0.0.1:" + std::to_string(*puerto) + ", data in " + lectura.ajustes->datos.string());

    std::thread vigia([&] {
      int senal = 0;
      sigwait(&senales, &senal);
      info("stopping on signal " + std::to_string(senal));
      servidor.parar();
    });
    servidor.atender();
    // Stopped by other means than a signal: wake the waiting thread so it can end.
    pthread_kill(vigia.native_handle(), SIGTERM);
    vigia.join();
  } catch (const std::exception& e) {
    aviso(std::string("fatal: ") + e.what());
    return 1;
  }
  return 0;
}
