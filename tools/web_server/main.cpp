// web_server: answers the game's web API on 127.0.0.1 for trying it by hand, and prints
// every request it receives. By default "sign/sign" signs in and "sign/coupon" refuses the
// code; --reply, --status, --delay and --never script a route:
//   web_server --port 8080 --reply 'sign/coupon={"result":1,"Gold":"5000"}' --delay sign/sign=2
// Then run the game with a config holding: web.base_url = http://127.0.0.1:8080/
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <map>
#include <thread>

#include "web_server/web_server.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// "route=value" pairs into the route's scripts.
bool SplitPair(const std::string& item, std::string* route, std::string* value) {
  const auto eq = item.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  *route = item.substr(0, eq);
  *value = item.substr(eq + 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8080;
  double seconds = 0;
  std::vector<std::string> replies, statuses, delays, nevers;
  CLI::App cli{"Stand-in web API server on 127.0.0.1", "web_server"};
  cli.add_option("--port", port, "Port on 127.0.0.1 (0: any free one)")->check(CLI::Range(0, 65535));
  cli.add_option("--reply", replies, "ROUTE=TEXT: the reply body of a route");
  cli.add_option("--status", statuses, "ROUTE=CODE: the HTTP status of a route");
  cli.add_option("--delay", delays, "ROUTE=SECONDS: wait before answering");
  cli.add_option("--never", nevers, "ROUTE: never answer (held until the server stops)");
  cli.add_option("--seconds", seconds, "Stop by itself after this many seconds (0: on Ctrl-C)");
  CLI11_PARSE(cli, argc, argv);

  std::map<std::string, qbtools::RouteScript> routes;
  routes["sign/sign"].strBody = R"({"result":0})";
  routes["sign/coupon"].strBody = R"({"result":-2})";
  std::string route, value;
  try {
    for (const auto& r : replies)
      if (SplitPair(r, &route, &value)) routes[route].strBody = value;
    for (const auto& s : statuses)
      if (SplitPair(s, &route, &value)) routes[route].nStatus = std::stoi(value);
    for (const auto& d : delays)
      if (SplitPair(d, &route, &value)) routes[route].fDelaySeconds = std::stod(value);
  } catch (const std::exception&) {
    std::cerr << "web_server: a status or delay is not a number\n";
    return 2;
  }
  for (const auto& n : nevers) routes[n].bNever = true;

  qbtools::WebServer server;
  for (auto& [path, script] : routes) server.Script(path, script);
  if (!server.Start(port)) {
    std::cerr << "web_server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  std::cout << "listening on " << server.BaseUrl() << std::endl;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::size_t printed = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!g_stop &&
         (seconds <= 0 || std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds))) {
    server.WaitForRequests(printed + 1, 0.2);
    const auto requests = server.Requests();
    for (; printed < requests.size(); ++printed)
      std::cout << requests[printed].strMethod << " /" << requests[printed].strPath << " " << requests[printed].strBody
                << std::endl;
  }
  server.Stop();
  return 0;
}
