/*
 * Supplies repeatable prose for the benchmarks in four languages, which differ in how many bytes
 * UTF-8 needs for a character. English is pure ASCII, French mixes in two-byte letters, Russian is
 * mostly two-byte and Japanese mostly three-byte. MakeProse strings the sentences of one such
 * array together until the text is large enough.
 */
#pragma once

#include <random>
#include <span>
#include <string>

inline constexpr const char* English[] = {
	"The mist lay low over the marsh, and nobody in the village went out after dark. ",
	"She counted the lanterns twice. ",
	"Beyond the old mill the path sank into black water, where the reeds stood taller than a man. ",
	"\"Keep to the stones,\" said the ferryman, \"and do not answer if you hear your name.\" ",
	"By morning the tide had taken the bridge. ",
};

inline constexpr const char* French[] = {
	"La brume s'étendait sur le marais, et personne ne sortait après la tombée de la nuit. ",
	"Elle compta les lanternes à deux reprises. ",
	"Derrière le vieux moulin, le sentier s'enfonçait dans une eau noire où poussaient des roseaux. ",
	"« Restez sur les pierres », dit le passeur, « et ne répondez pas si l'on vous appelle. » ",
	"Au matin, la marée avait déjà emporté le pont. ",
};

inline constexpr const char* Russian[] = {
	"Туман низко лежал над болотом, и никто в деревне не выходил после заката. ",
	"Она дважды пересчитала все 12 фонарей. ",
	"За старой мельницей тропа уходила в чёрную воду, где камыш стоял выше человека. ",
	"«Держись камней, — сказал паромщик, — и не отвечай, если услышишь своё имя». ",
	"К утру прилив унёс мост в Mirefall. ",
};

inline constexpr const char* Japanese[] = {
	"霧が沼の上に低く垂れこめ、日が暮れると村の誰も外へ出なかった。",
	"彼女は12個のランタンを2度数えた。",
	"古い水車小屋の先で、Mirefall への道は黒い水の中へ沈んでいた。",
	"「石の上を歩け。名前を呼ばれても答えるな」と渡し守は言った (HP 30/100)。",
	"朝には潮が橋をさらっていた。",
};

/** About 1 MiB of UTF-8: the sentences in a random order that is the same on every run, about two to a line. */
inline std::string MakeProse(std::span<const char* const> Sentences)
{
	/* The default seed and the generator's output are fixed by the standard; a library's
	   distributions aren't, hence the plain remainders below. */
	std::mt19937 Random;
	std::string Text;
	/* The size is tested before each sentence, so the text ends whole, slightly past 1,048,576
	   bytes. */
	while (Text.size() < 1 << 20)
	{
		Text += Sentences[Random() % Sentences.size()];
		Text += Random() % 2 ? "\n" : "";
	}
	return Text;
}
