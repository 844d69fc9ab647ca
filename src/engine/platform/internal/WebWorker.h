#pragma once

#include <atomic>

#include "engine/platform/Web.h"

namespace Engine {

// What a request shares with the web thread.
struct WebTransfer {
  enum class Method { Get, Head, Post };

  // Fixed before it starts.
  Method method = Method::Get;
  std::string url;
  WebOptions options;
  std::vector<WebFormField> form;
  std::string trustedCertificate;
  std::chrono::duration<float> silenceLimit{};
  Background::Ticket ticket{};

  std::atomic<bool> cancelled = false;
  std::atomic<std::size_t> receivedBytes = 0;
  std::atomic<std::size_t> expectedBytes = 0;  // 0 while unknown

  // The web thread's, until it finishes the ticket.
  int statusCode = 0;
  std::map<std::string, std::string> headers;
  std::string body;
  std::string failure;
};

// One thread that runs every transfer, from the first request until the process ends.
namespace WebWorker {

void Start(std::shared_ptr<WebTransfer> transfer);
void Cancel(WebTransfer& transfer);

}  // namespace WebWorker
}  // namespace Engine
