/*
 * Runs the transfers on one thread through a libcurl multi handle. Start queues a transfer under
 * the mutex and wakes the thread, which wraps it in an Exchange, drives it, and ends it when it
 * finishes, fails, falls silent or is cancelled. Report then writes the outcome into the transfer
 * and finishes its ticket. While the thread runs, others only queue, set a flag and wake it.
 */
#include "engine/platform/internal/WebWorker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <mutex>
#include <thread>

#include "engine/formats/Texts.h"

namespace Engine::WebWorker {
namespace {

constexpr long MaxRedirects = 5;
constexpr std::size_t MaxHeaderBytes = 128 << 10;
constexpr int IdleWaitMilliseconds = 60'000, BusyWaitMilliseconds = 100;
constexpr const char* TooLarge = "The answer is too large";

// One transfer's libcurl handle.
class Exchange {
 public:
  explicit Exchange(std::shared_ptr<WebTransfer> shared) : transfer(std::move(shared)) {
    Set(CURLOPT_URL, transfer->url.c_str());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive<&Exchange::AcceptBody>);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_HEADERFUNCTION, &Receive<&Exchange::AcceptHeader>);
    Set(CURLOPT_HEADERDATA, this);
    SetLimits();
    SetContent();
  }
  Exchange(const Exchange&) = delete;
  // The easy handle still refers to the form and the header list, so it goes first.
  ~Exchange() {
    curl_easy_cleanup(handle);
    curl_mime_free(form);
    curl_slist_free_all(headers);
  }

  CURL* Handle() const { return handle; }
  bool IsCancelled() const { return transfer->cancelled; }

  // Counts bytes both ways, so a slow upload is not silence. Each call compares the total with
  // that of the call before, so it has to be called regularly to date the last movement.
  bool IsStalled() {
    curl_off_t sent = 0;
    curl_easy_getinfo(handle, CURLINFO_SIZE_UPLOAD_T, &sent);
    const std::size_t moved = sent + headerBytes + transfer->body.size();
    const auto now = std::chrono::steady_clock::now();
    if (std::exchange(bytesMoved, moved) != moved) lastMovement = now;
    return now - lastMovement > transfer->silenceLimit;
  }

  void Report(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer->statusCode = static_cast<int>(status);
    if (result == CURLE_OK && status / 100 != 2) transfer->failure = fmt::format("HTTP status {}", status);
    // A reason set earlier, such as TooLarge, tells more than libcurl's text for the abort, and is
    // kept.
    if (result != CURLE_OK && transfer->failure.empty()) transfer->failure = curl_easy_strerror(result);
    // Comes last, since the main thread takes the transfer's contents once the ticket is finished.
    Background::Finish(transfer->ticket);
  }

 private:
  // curl_easy_setopt takes its value as a variable argument, so nothing converts it: a numeric
  // option needs a real long, hence 1L and long{...}.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle, option, value);
  }

  void SetLimits() {
    const bool secure = Texts::ToLower(transfer->url).starts_with("https:");
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // A redirected POST would go on as a GET, and report an upload that never arrived.
    Set(CURLOPT_FOLLOWLOCATION, long{transfer->method != WebTransfer::Method::Post});
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    // Rounded up: 0.0004 s becomes 1 ms, where 0 would mean no limit.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(transfer->options.timeout * 1000)));
    if (Texts::Contains(transfer->url, "://127.0.0.1:")) Set(CURLOPT_PROXY, "");
    if (std::string& pem = transfer->trustedCertificate; !pem.empty()) {
      curl_blob certificate{pem.data(), pem.size(), CURL_BLOB_COPY};
      Set(CURLOPT_CAINFO_BLOB, &certificate);
    }
  }

  void SetContent() {
    // Without this, libcurl may announce a large POST with "Expect: 100-continue" and wait for the
    // server's go-ahead.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : transfer->options.headers) {
      const std::string line = name + ": " + value;
      // Cut at the first line break, so that a value cannot start another header.
      headers = curl_slist_append(headers, line.substr(0, line.find_first_of("\r\n")).c_str());
    }
    Set(CURLOPT_HTTPHEADER, headers);
    if (transfer->method == WebTransfer::Method::Head) Set(CURLOPT_NOBODY, 1L);
    if (transfer->method != WebTransfer::Method::Post) return;
    form = curl_mime_init(handle);
    for (const WebFormField& field : transfer->form) {
      curl_mimepart* part = curl_mime_addpart(form);
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.bytes.data(), field.bytes.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
      if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, form);
  }

  // A plain function for libcurl, which hands the object back through self. On a refusal the
  // reason is set first, then the error return makes libcurl abort the transfer.
  template <bool (Exchange::*Accept)(std::string_view)>
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto* exchange = static_cast<Exchange*>(self);
    if ((exchange->*Accept)({bytes, count})) return count;
    exchange->transfer->failure = TooLarge;
    return CURL_WRITEFUNC_ERROR;
  }

  bool AcceptBody(std::string_view bytes) {
    curl_off_t promised = 0;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &promised);
    transfer->expectedBytes = std::max<curl_off_t>(promised, 0);
    const std::size_t total = transfer->body.size() + bytes.size();
    // A promised length is judged at the first bytes: with the default limit of 8388608, an
    // announced 9000000 is refused before anything is stored.
    if (std::max<std::size_t>(total, transfer->expectedBytes) > transfer->options.maxBytes) return false;
    transfer->body += bytes;
    transfer->receivedBytes = total;
    return true;
  }

  bool AcceptHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
      transfer->headers.clear();  // those of a redirect
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
      // A repeated name keeps its last value. WebRequest::Header relies on the lower case.
      transfer->headers[Texts::ToLower(line.substr(0, colon))] = Texts::Trim(line.substr(colon + 1));
    }
    // The count is not reset by a redirect, so the limit covers the headers of the whole chain.
    return (headerBytes += line.size()) <= MaxHeaderBytes;
  }

  std::shared_ptr<WebTransfer> transfer;
  CURL* handle = curl_easy_init();
  curl_mime* form = nullptr;
  curl_slist* headers = nullptr;
  std::size_t headerBytes = 0, bytesMoved = 0;
  std::chrono::steady_clock::time_point lastMovement = std::chrono::steady_clock::now();
};

class Worker {
 public:
  static Worker& Instance() {
    static Worker worker;
    return worker;
  }

  void Add(std::shared_ptr<WebTransfer> transfer) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(transfer));
    Wake();
  }
  // May be called from any thread. A wake that comes before the poll makes the next poll return at
  // once, so it is not lost.
  void Wake() { curl_multi_wakeup(multi); }

 private:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::thread(&Worker::Run, this);
  }
  ~Worker() {
    stopping = true;
    Wake();
    thread.join();
    for (const auto& entry : running) curl_multi_remove_handle(multi, entry.first);
    running.clear();
    curl_multi_cleanup(multi);
  }

  void Run() {
    while (!stopping) {
      StartWaiting();
      int active = 0;
      curl_multi_perform(multi, &active);
      ReportEnded();
      curl_multi_poll(multi, nullptr, 0, running.empty() ? IdleWaitMilliseconds : BusyWaitMilliseconds, nullptr);
    }
  }

  void StartWaiting() {
    const std::lock_guard lock(mutex);
    for (auto& transfer : std::exchange(waiting, {})) {
      auto exchange = std::make_unique<Exchange>(std::move(transfer));
      CURL* handle = exchange->Handle();
      running[handle] = std::move(exchange);
      // The entry must be in running by now, since End takes it out.
      if (curl_multi_add_handle(multi, handle) != CURLM_OK) End(handle, CURLE_FAILED_INIT);
    }
  }

  void ReportEnded() {
    // Collected first, because End erases from running, which the loop below walks.
    std::map<CURL*, CURLcode> ended;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left))
      ended[message->easy_handle] = message->data.result;
    for (const auto& [handle, exchange] : running) {
      // emplace keeps the result of a transfer that has just finished, while a cancellation
      // overrides any result.
      if (exchange->IsStalled()) ended.emplace(handle, CURLE_OPERATION_TIMEDOUT);
      if (exchange->IsCancelled()) ended[handle] = CURLE_ABORTED_BY_CALLBACK;
    }
    for (const auto& [handle, result] : ended) End(handle, result);
  }

  void End(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi, handle);
    // The extracted entry lives to the end of the statement, so the handle is freed only after
    // Report has read from it.
    running.extract(handle).mapped()->Report(result);
  }

  std::mutex mutex;
  std::vector<std::shared_ptr<WebTransfer>> waiting;
  std::map<CURL*, std::unique_ptr<Exchange>> running;  // the thread's own
  CURLM* multi = nullptr;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

}  // namespace

void Start(std::shared_ptr<WebTransfer> transfer) { Worker::Instance().Add(std::move(transfer)); }

// Returns before the transfer has ended; the thread acts on the flag in its next ReportEnded.
void Cancel(WebTransfer& transfer) {
  transfer.cancelled = true;
  Worker::Instance().Wake();
}

}  // namespace Engine::WebWorker
