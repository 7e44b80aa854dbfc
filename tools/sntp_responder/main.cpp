// Stand-in SNTP server for trying the network clock by hand:
//   sntp_responder --port 12300 --mode answer --seconds 3913056000 --fraction 0
// Prints the bound port and answers until interrupted.
#include <csignal>
#include <cstdint>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "sntp_responder/responder.h"

int main(int argc, char** argv) {
  CLI::App app{"Stand-in SNTP server on a UDP port"};
  std::string strAddress = "127.0.0.1";
  uint16_t nPort = 0;
  std::string strMode = "answer";
  uint32_t nSeconds = 0;
  uint32_t nFraction = 0;
  int nDelayMs = 0;
  size_t nShortBytes = 47;
  app.add_option("--address", strAddress, "IPv4 address to listen on");
  app.add_option("--port", nPort, "UDP port; 0 picks a free one");
  app.add_option("--mode", strMode, "answer, silent, short or late")
      ->check(CLI::IsMember({"answer", "silent", "short", "late"}));
  app.add_option("--seconds", nSeconds, "transmit time-stamp: seconds since 1900");
  app.add_option("--fraction", nFraction, "transmit time-stamp: fraction in units of 2^-32 s");
  app.add_option("--delay-ms", nDelayMs, "delay of a late answer")->check(CLI::NonNegativeNumber);
  app.add_option("--short-bytes", nShortBytes, "length of a short reply")->check(CLI::Range(0, 47));
  CLI11_PARSE(app, argc, argv);

  // Taken by sigwait below rather than by a handler, so the responder's thread never sees them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  sntp_responder::Responder responder;
  if (strMode == "silent") responder.Silent();
  else if (strMode == "short") responder.ShortReply(nShortBytes);
  else if (strMode == "late") responder.AnswerLate(nSeconds, nFraction, std::chrono::milliseconds(nDelayMs));
  else responder.Answer(nSeconds, nFraction);
  if (!responder.Start(strAddress, nPort)) {
    std::cerr << "cannot listen on " << strAddress << ':' << nPort << '\n';
    return 1;
  }
  std::cout << responder.Port() << std::endl;

  int nSignal = 0;
  sigwait(&signals, &nSignal);
  responder.Stop();
  std::cerr << responder.RequestCount() << " requests\n";
  return 0;
}
