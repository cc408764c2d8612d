#pragma once

#include <optional>
#include <string>

// Sentences here are normalised English (see words.h).
namespace standins {

// Something the child said of themselves: "my favourite colour is blue" is {"favourite colour", "blue"}.
struct Fact {
  std::string subject;
  std::string value;
};

std::optional<Fact> FactStatedIn(const std::string& sentence);

// The first name given in a sentence, the child's own or a pet's: "hello i have a dog called rex".
struct Naming {
  std::string thing;  // "dog"; "" for the child.
  std::string name;   // One word.
  std::string rest;   // The sentence without the words that gave the name.
  // As remembered: {"name", "sam"} or {"dog's name", "rex"}.
  Fact AsFact() const;
};
std::optional<Naming> NameToldIn(const std::string& sentence);
// The subject of a question such as "what is my favourite colour" or "do you remember my name". "What is
// my dog called" asks for "dog's name".
std::optional<std::string> SubjectAskedIn(const std::string& sentence);
// A sum of two small numbers with its answer: "what is two plus two" is {"two plus two", "4"}.
std::optional<Fact> SumAskedIn(const std::string& sentence);

}  // namespace standins
