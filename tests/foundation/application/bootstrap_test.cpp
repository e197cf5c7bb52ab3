/*
 * Follows an application service from launch to shutdown by the words its callbacks append to one
 * string, so their order and number are checked together. Launch configures the service at once,
 * but its start waits for a task that the test settles by hand. That leaves room to load a scene,
 * launch another service or shut down while the start is pending.
 */
#include "foundation/application/bootstrap.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace Wexlor::Application {
namespace {

struct Service : ApplicationServiceBase {
  struct Helper : Engine::IDisposable {
    static void Describe(Engine::TypeBuilder<Helper>& type) { type.Implements<IDisposable>(); }

    // Must be set before disposal, since Dispose writes through it unchecked; ConfigureAsync does
    // so.
    std::string* calls = nullptr;
    void Dispose() override { *calls += "helper "; }
  };

  std::string calls;
  Engine::TaskSource<> configured;

  void ConfigureServices(DependencyInjection::IServiceCollection& services) override {
    services.AddSingleton<Helper>();
  }
  Engine::Task<> ConfigureAsync(std::shared_ptr<DependencyInjection::IServiceLocator> locator) override {
    EXPECT_EQ(locator->GetService<IApplicationService>().get(), this);
    locator->GetService<Helper>()->calls = &calls;
    return configured.GetTask();
  }
  Engine::Task<> StartAsync() override {
    calls += "start ";
    return {};
  }
  void Update() override { calls += "update "; }
  void LateUpdate() override { calls += "late "; }
  void Terminate() override { calls += "terminate "; }
  void Dispose() override { calls += "dispose "; }
};

class BootstrapTest : public Testing::EngineTest {
 protected:
  void Launch() {
    Bootstrap::Launch<Service>([this] { return service; }, [this] { service->calls += "complete "; });
  }
  void LoadScene(const std::string& name) {
    WriteAsset("Scenes/" + name + ".json", "{}");
    Engine::Scenes::Load(name);
    RunFrames();
  }

  std::shared_ptr<Service> service = std::make_shared<Service>();
};

TEST_F(BootstrapTest, RunsAServiceAcrossScenesFromItsStartToShutdown) {
  LoadScene("Alpha");
  Launch();
  LoadScene("Beta");
  EXPECT_TRUE(Bootstrap::IsLaunched());
  service->configured.SetResult();
  RunFrames();
  Bootstrap::Shutdown();
  RunFrames();
  EXPECT_EQ(service->calls, "start complete update late terminate helper dispose ");
  EXPECT_FALSE(Bootstrap::IsLaunched());

  EXPECT_TRUE(Bootstrap::Launch<Service>([] { return nullptr; }));
  // Information still names Alpha, where the first launch took place, although Beta has been
  // loaded and Launch called again since.
  EXPECT_EQ(Bootstrap::Information().ScenePath, "Scenes/Alpha");
  EXPECT_EQ(Bootstrap::Information().SceneBuildIndex, 0);
}

TEST_F(BootstrapTest, AFailedStartIsLoggedAndNeverCompletes) {
  Testing::LogCapture log;
  Launch();
  service->configured.SetError(std::make_exception_ptr(Engine::IoError("offline")));
  RunFrames();
  EXPECT_EQ(service->calls, "");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("offline")));
}

TEST_F(BootstrapTest, TheEndOfAnEarlierStartGivesALaterServiceNoFrames) {
  Launch();
  const auto later = std::make_shared<Service>();
  Bootstrap::Launch<Service>([&] { return later; });
  // Settles the first service only. The later one's own source stays pending, so it must get
  // neither a start nor an update.
  service->configured.SetResult();
  RunFrames();
  EXPECT_EQ(later->calls, "");
  Bootstrap::Shutdown();
}

TEST_F(BootstrapTest, APendingStartDoesNotResumeAfterShutdown) {
  Bootstrap::Shutdown();
  Launch();
  // No frame has run since Launch, yet "helper" shows up in the calls, so configuration had
  // already resolved it. The second Shutdown adds nothing.
  Bootstrap::Shutdown();
  Bootstrap::Shutdown();
  service->configured.SetResult();
  RunFrames();
  EXPECT_EQ(service->calls, "terminate helper dispose ");
}

}  // namespace
}  // namespace Wexlor::Application
