// vesko-bake PROJECT ASSETS: renders the sounds and pictures of PROJECT/content into the ASSETS folder, and copies its
// data there. docs/sound.md describes the recipes.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "tools/bake/Catalogue.h"
#include "tools/bake/Encode.h"
#include "tools/bake/Files.h"
#include "tools/bake/Render.h"

namespace Bake {
namespace {

// Makes the bytes of one file of the assets folder.
struct Job {
  // The path is relative to the assets folder. RunJob joins the two to write the file, and
  // RemoveLeftovers compares this same path with what it finds on disk.
  Path output;
  std::function<std::string()> make;
};

// Any change to the baker's own sources makes everything it has cached out of date.
std::string BakerVersion(const Path& project) {
  // Only the contents go into the hash, run together as one string, and not the names of the
  // files.
  const Path folder = project / "tools/bake";
  std::string sources;
  for (const Path& file : FilesUnder(folder)) sources += ReadBytes(folder / file);
  return std::to_string(Hash(sources));
}

Path CacheFolder(const Path& project) {
  // A variable that is set but empty counts as not set.
  const char* chosen = std::getenv("VESKO_BAKE_CACHE");
  return chosen && *chosen ? Path(chosen) : project / ".cache/bake";
}

// One run of the baker.
class Bakery {
 public:
  // Members are initialised in the order they are declared, so `content` is ready when `book` is
  // read from it.
  Bakery(const Path& project, Path assets)
      : content(project / "content"),
        assets(std::move(assets)),
        cache(CacheFolder(project), BakerVersion(project)),
        book(RecipeBook::Read(content / "sounds")) {}

  // The plans must all be made before RunJobs, since its threads read `jobs` without a lock. After
  // a failed job the old catalogue and the leftovers stay as they were, though the files of the
  // jobs that succeeded are already written.
  bool Run() {
    CheckDeclarations(book);
    PlanSounds();
    PlanPictures();
    PlanData();
    RunJobs();
    for (const auto& error : errors) fmt::print(stderr, "error: {}\n", error);
    if (!errors.empty()) return false;
    WriteBytes(assets / CatalogueFile, WriteCatalogue(book, clipSeconds));
    RemoveLeftovers();
    return true;
  }

 private:
  static constexpr auto CatalogueFile = "sounds/catalogue.json";

  void PlanSounds() {
    for (const auto& [id, sound] : book.sounds) {
      // Such a sound gets no clips of its own.
      if (sound.head.Has("same")) continue;
      for (int variation = 0; variation < VariationCount(sound); ++variation) {
        // The reference leads into `book`, which never changes and lives as long as the jobs do.
        jobs.push_back({Path("sounds") / ClipFile(sound, variation),
                        [this, &sound, variation] { return BakeClip(sound, variation); }});
      }
    }
  }

  std::string BakeClip(const Block& sound, int variation) {
    // The variation's number is part of the key, or all variations of a sound would share one
    // clip.
    std::string ogg = cache.Fetch(book.Spelling(sound) + std::to_string(variation),
                                  [&] { return EncodeOgg(Render(book, sound, variation)); });
    // Locked only now, so that the slow rendering runs side by side. The length is measured for
    // cached clips too, since the catalogue needs it for each.
    const std::lock_guard lock(results);
    clipSeconds[ClipFile(sound, variation)] = OggSeconds(ogg);
    return ogg;
  }

  void PlanPictures() {
    for (const Path& file : FilesUnder(content / "pictures", ".svg")) {
      jobs.push_back({("pictures" / file).replace_extension(".png"), [this, file] {
                        const std::string svg = ReadBytes(content / "pictures" / file);
                        // The drawing's own text is the key, so a changed picture is drawn anew.
                        return cache.Fetch(svg, [&] { return EncodePng(svg); });
                      }});
    }
  }

  void PlanData() {
    for (const Path& file : FilesUnder(content / "data")) {
      jobs.push_back({"data" / file, [this, file] { return ReadBytes(content / "data" / file); }});
    }
  }

  void RunJobs() {
    // Declared before the workers, so it outlives them: their destructors wait for the threads to
    // end, and RunJobs returns only then.
    std::atomic<size_t> next = 0;
    // The number of cores may be reported as 0, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
      worker = std::jthread([&] {
        // Each index goes to one worker. With 3 jobs and 2 workers, 0, 1 and 2 are worked on, and
        // drawing 3 and 4 ends the loops.
        for (size_t index = next++; index < jobs.size(); index = next++) RunJob(jobs[index]);
      });
    }
  }

  void RunJob(const Job& job) {
    // An exception that left the thread would end the whole program. One failed job does not stop
    // the others.
    try {
      WriteBytes(assets / job.output, job.make());
    } catch (const std::exception& error) {
      const bool namesItsPlace = dynamic_cast<const RecipeError*>(&error);
      const std::lock_guard lock(results);
      // A set, so variations that fail with the same message report it once.
      errors.insert(namesItsPlace ? error.what() : fmt::format("{}: {}", job.output.string(), error.what()));
    }
  }

  void RemoveLeftovers() const {
    // The catalogue is written by Run and not by a job, so it has to be named here or it would be
    // deleted.
    std::set<Path> wanted = {CatalogueFile};
    for (const Job& job : jobs) wanted.insert(job.output);
    for (const Path folder : {"sounds", "pictures", "data"}) {
      for (const Path& file : FilesUnder(assets / folder)) {
        if (!wanted.contains(folder / file)) remove(assets / folder / file);
      }
    }
  }

  const Path content, assets;
  const Cache cache;
  const RecipeBook book;
  std::vector<Job> jobs;
  // Guards `clipSeconds` and `errors` while the workers run.
  std::mutex results;
  std::map<std::string, float> clipSeconds;
  std::set<std::string> errors;
};

}  // namespace
}  // namespace Bake

// The try covers the whole body, so recipes that cannot be read in the constructor also end in a
// message and exit code 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: vesko-bake PROJECT_FOLDER ASSETS_FOLDER");
  return Bake::Bakery(argv[1], argv[2]).Run() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
