/*
 * Charges each line's score to a budget and, once that is spent, starts a second routine that asks
 * the chat service for an insight and searches the vector database with it. The search's result is
 * only counted in the log. Scores are charged in the order in which the replies arrive, which need
 * not be that of the lines.
 */
#include "companion/memory/memory_reflection.h"

#include <sstream>

#include "companion/chat/ai_manager.h"
#include "companion/chat/chat_exchange.h"
#include "companion/memory/vector_db_manager.h"
#include "platform/core.h"

namespace companion {
namespace {

using namespace platform;

constexpr float kTimeoutSeconds = 15;
constexpr int kMiddlingScore = 5;
constexpr int kMemoriesWanted = 10;

void SearchEnd(std::vector<MemoryItem> memory) { LogInfo("memory ======= {}", memory.size()); }

}  // namespace

Routine MemoryReflection::ReflectionTrigger(std::string content) {
  const int score = co_await GetChatPoignancy(std::move(content));
  importance_trigger_curr -= score;
  // From 10, scores of 4 and 5 leave 1, and a 3 then makes it -2 and sets off a reflection. The
  // reset returns to the maximum, so the overdraft is not carried over.
  if (importance_trigger_curr > 0) co_return;
  Run(RunReflect());
  ResetReflectionCounter();
}

Task<int> MemoryReflection::GetChatPoignancy(std::string input) {
  const Messages request = PromptMessages(kSystemRole, PromptChatPoignancy, input);
  const DialogueResponse response = co_await AskChat(ChatUrl, request, kTimeoutSeconds);
  if (!response.Ok()) LogWarning("GetChatPoignancy Error: {}", response.error);
  std::istringstream reply(response.reply);
  short score = 0;
  // Only a bare number counts, with white space allowed around it: "7\n" gives 7, while "7/10",
  // "Rating: 7" and an empty reply give 5.
  co_return reply >> score && (reply >> std::ws).eof() ? score : kMiddlingScore;
}

Routine MemoryReflection::RunReflect() {
  Messages latest;
  // An empty dialogue fails this test, so the subtraction below cannot wrap round.
  if (const AIManager* brain = Find<AIManager>(); brain && currentIndex < brain->Dialogue().size()) {
    currentIndex = brain->Dialogue().size() - 1;
    latest = MessageWindow(brain->Dialogue(), 1, IdlePromptsAre::kIncluded);
  }
  const std::string insight = co_await GenerateFocalPoint(ToJson(latest));
  const VectorDBManager::SearchCallback found = SearchEnd;
  if (VectorDBManager::Instance)
    co_await VectorDBManager::Instance->SearchVectors(insight, kMemoriesWanted, found);
}

Task<std::string> MemoryReflection::GenerateFocalPoint(std::string input) {
  const Messages request = PromptMessages(kSystemRole, Prompt_Insight, input);
  const DialogueResponse response = co_await AskChat(ChatUrl, request, kTimeoutSeconds);
  if (!response.Ok()) LogWarning("GenerateFocalPoint Error: {}", response.error);
  co_return response.reply;
}

}  // namespace companion
