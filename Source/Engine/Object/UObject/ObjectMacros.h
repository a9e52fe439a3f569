#pragma once

// Markers for the engine's code generator; they mean nothing to the compiler.
#define UCLASS(...)
#define UFUNCTION(...)

/** The members that reflection adds to a function library. Its generated header defines GENERATED_NATIVE_ENTRIES. */
#define GENERATED_BODY() \
public: \
	using UBlueprintFunctionLibrary::UBlueprintFunctionLibrary; \
	static UClass* StaticClass(); \
	static UClass* RegisterStaticClass(); \
	static void RegisterNatives(); \
	GENERATED_NATIVE_ENTRIES \
private:

#define DECLARE_FUNCTION(Entry) static void Entry(UObject* Context, FFrame& Stack, void* Result)

/** The same for one of the layer's own classes; DEFINE_ENGINE_CLASS defines them. */
#define ENGINE_CLASS(BaseClass) \
public: \
	using Super = BaseClass; \
	using Super::Super; \
	static UClass* StaticClass(); \
	static UClass* ConstructClass(); \
	static const FEngineClassRegistrant Registrant;
